#pragma once
// A point of real (UTC) time, the runtime's date-time.

#include <chrono>

namespace Zelmar {

using TDateTime = std::chrono::system_clock::time_point;

} // namespace Zelmar
