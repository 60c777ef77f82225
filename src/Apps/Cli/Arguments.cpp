/*
 * Reads one command's arguments with CLI11 and turns each way the parse can end into what the
 * caller does next. ADeclare first binds options to the caller's variables through the Add helpers
 * below, and only then does ReadArguments parse. A clean parse returns none, and the bound
 * variables then hold the values. Help returns the usage text with kExitOk, a CLI11 fault returns
 * it on the error stream with kExitUsage, and a TArgumentRefused thrown from inside an AddNumber
 * callback returns its own message instead.
 */
#include "Apps/Cli/Arguments.h"

#include "Apps/Cli/Commands.h"
#include "Apps/Cli/Numbers.h"
#include "Configurator/Core/Tr.h"

#include <iostream>

namespace Zelmar::Cli {

std::optional<int> ReadArguments(const std::vector<std::string>& AArguments, const char* AUsage,
                                 const std::function<void(CLI::App&)>& ADeclare) {
  // at(0) throws when AArguments is empty, so the command name is required. It becomes the App's
  // name.
  CLI::App App(std::string(), AArguments.at(0));
  const CLI::Option* const Help = App.set_help_flag("-h,--help");
  ADeclare(App);
  // Every usage outcome goes through this lambda, so help and faults print the same translated
  // text and differ only in the stream and the status.
  const auto Usage = [&](std::ostream& AOut, int AExit) {
    AOut << Tr("Cli", AUsage);
    return AExit;
  };
  // CLI11 takes the arguments last first, without the command.
  std::vector<std::string> Rest(AArguments.rbegin(), AArguments.rend() - 1);
  try {
    App.parse(Rest);
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    return Usage(std::cout, kExitOk);
  } catch (const CLI::ParseError&) {
    // Help asked for beside a fault is help still.
    if (Help->count() > 0) return Usage(std::cout, kExitOk);
    return Usage(std::cerr, kExitUsage);
  } catch (const TArgumentRefused& E) {
    if (Help->count() > 0) return Usage(std::cout, kExitOk);
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitUsage;
  }
}

namespace {

// An empty name would only fail later, with a less clear message, or mean the default.
const CLI::Validator kNotEmpty(
    [](const std::string& AText) { return AText.empty() ? std::string("empty") : std::string(); },
    "", "not empty");

} // namespace

CLI::Option* AddFlag(CLI::App& AApp, const std::string& AName, bool& ATarget) {
  return AApp.add_flag(AName, ATarget)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

CLI::Option* AddValue(CLI::App& AApp, const std::string& AName, std::string& ATarget) {
  return AApp.add_option(AName, ATarget)->check(kNotEmpty);
}

CLI::Option* AddValue(CLI::App& AApp, const std::string& AName,
                      std::optional<std::string>& ATarget) {
  // The lambda holds ATarget by reference, so the variable must outlive the parse. ATarget stays
  // empty when the option is not given.
  return AApp
      .add_option_function<std::string>(AName,
                                        [&ATarget](const std::string& AText) { ATarget = AText; })
      ->check(kNotEmpty);
}

CLI::Option* AddNumber(CLI::App& AApp, const std::string& AName,
                       std::optional<unsigned long>& ATarget, unsigned long AMinimum,
                       unsigned long AMaximum,
                       std::function<std::string(const std::string&)> ARefusal) {
  // The bounds and ARefusal are copied into the callback, and the bounds are inclusive. With 1 to
  // 8, "8" is stored, while "9" or "08x" is refused.
  return AApp.add_option_function<std::string>(
      AName, [&ATarget, AMinimum, AMaximum, ARefusal](const std::string& AText) {
        const std::optional<unsigned long> Number = WholeNumber(AText);
        if (!Number || *Number < AMinimum || *Number > AMaximum)
          throw TArgumentRefused(ARefusal(AText));
        ATarget = *Number;
      });
}

} // namespace Zelmar::Cli
