#pragma once
// Why a serial port could not be opened or set up, told to the user after "Ошибка
// инициализации порта": what the system refused, and what the user can do about it (the group
// to join, the program to close).

#include <exception>
#include <string>
#include <vector>

namespace Zelmar::Communication {

// APath: the port's device; AError: what opening it or setting it up threw. Russian text,
// without the headline.
std::string PortProblem(const std::string& APath, const std::exception& AError);

// The other programs in the way of opening the device APath, as "name (PID n)": the holder of
// its lock, else those that have it open. Empty when the system does not tell (another user's
// programs are hidden).
std::vector<std::string> PortHolders(const std::string& APath);

} // namespace Zelmar::Communication
