/*
 * Resets all five time-outs to zero inside one BeginUpdate/EndUpdate pair, and drops the port
 * handle on destruction.
 */
#include "Hardware/Utils/CommunicationTimeouts.h"

namespace Zelmar {

TCommunicationTimeouts::~TCommunicationTimeouts() { SetFileHandle(kNoHandle); }

void TCommunicationTimeouts::InitializeDefault() {
  BeginUpdate();
  SetReadIntervalTimeout(0);
  SetReadTotalTimeoutMultiplier(0);
  SetReadTotalTimeoutConstant(0);
  SetWriteTotalTimeoutMultiplier(0);
  SetWriteTotalTimeoutConstant(0);
  EndUpdate();
}

} // namespace Zelmar
