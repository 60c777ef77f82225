#pragma once
// A command's arguments, read by CLI11 from the one declaration each command has in the file of
// its group. Every group answers the same way: a fault in the arguments gives the group's usage
// text on the error stream and exit status 2, "--help" (or "-h") after the command gives that
// text on the output and 0. A value with a reason of its own (a key slot out of range, ...) is
// refused with that reason instead of the usage, still with 2.

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar::Cli {

// Thrown while the arguments are read for a value refused with its own reason (the message,
// translated, without the program's name); ends the command with exit status 2.
class TArgumentRefused : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A command of a group with the declaration of its arguments into the group's TArguments.
template <class TArguments> struct TDeclared {
  const char* Name;
  void (*Declare)(CLI::App&, TArguments&);
};

// ACommand's entry in a group's table, or none.
template <class TArguments, std::size_t N>
const TDeclared<TArguments>* FindDeclared(const TDeclared<TArguments> (&ATable)[N],
                                          const std::string& ACommand) {
  for (const TDeclared<TArguments>& Entry : ATable)
    if (ACommand == Entry.Name) return &Entry;
  return nullptr;
}

// Reads AArguments (the command first) as ADeclare declares them on the command's App; AUsage is
// the group's usage, a "Cli" text not yet translated. None once the arguments are read and
// checked (then the declared variables hold them), else the exit status to end with, said.
std::optional<int> ReadArguments(const std::vector<std::string>& AArguments, const char* AUsage,
                                 const std::function<void(CLI::App&)>& ADeclare);

// A flag; given twice, it is refused as every option is.
CLI::Option* AddFlag(CLI::App& AApp, const std::string& AName, bool& ATarget);

// An option (or, by a name without dashes, a positional argument) with a value that is never
// empty (a file, a port).
CLI::Option* AddValue(CLI::App& AApp, const std::string& AName, std::string& ATarget);
CLI::Option* AddValue(CLI::App& AApp, const std::string& AName,
                      std::optional<std::string>& ATarget);

// An option whose value is a number read whole (digits only: "1x", " 2", "+3", "1.0" are none)
// from AMinimum to AMaximum; any other text is refused with ARefusal(the text as typed).
CLI::Option* AddNumber(CLI::App& AApp, const std::string& AName,
                       std::optional<unsigned long>& ATarget, unsigned long AMinimum,
                       unsigned long AMaximum,
                       std::function<std::string(const std::string&)> ARefusal);

} // namespace Zelmar::Cli
