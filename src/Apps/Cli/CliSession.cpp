#include "Apps/Cli/CliSession.h"

#include <ostream>

namespace Zelmar::Cli {

TAnswer TCliUser::AskYesNoCancel(const std::string& AText) {
  // Only reached if a command would drop unsaved changes, which none does: refuse safely.
  FMessages << AText << " (cancelled)\n";
  return anCancel;
}

void TCliUser::ShowInformation(const std::string& AText) {
  // One line per message: the window's line breaks become spaces.
  std::string Line;
  for (char Character : AText)
    if (Character == '\n')
      Line += ' ';
    else if (Character != '\r')
      Line += Character;
  FMessages << Line << "\n";
}

TCliSession::TCliSession(std::ostream& AMessages) : User(AMessages) { Document.ResetToDefaults(); }

} // namespace Zelmar::Cli
