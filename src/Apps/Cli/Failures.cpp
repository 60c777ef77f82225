/*
 * Wraps a command so that any exception escaping it is told as an internal error on AErrors and
 * becomes kExitError.
 */
#include "Apps/Cli/Failures.h"
#include "Configurator/Core/Tr.h"

#include "Apps/Cli/Commands.h"

#include <exception>
#include <ostream>

namespace Zelmar::Cli {

namespace {
constexpr const char* kAborted = TrNoop("Cli", "; команда прервана, файлы не изменены");
} // namespace

int RunReportingFailures(const std::function<int()>& ACommand, std::ostream& AErrors) {
  try {
    return ACommand();
  } catch (const std::exception& E) {
    AErrors << "zelmar720-cli: " << Tr("Cli", "внутренняя ошибка: ") << E.what()
            << Tr("Cli", kAborted) << "\n";
  } catch (...) {
    AErrors << "zelmar720-cli: " << Tr("Cli", "внутренняя ошибка") << Tr("Cli", kAborted) << "\n";
  }
  // Reached only from a catch branch; a normal return passes the command's own status through
  // unchanged.
  return kExitError;
}

} // namespace Zelmar::Cli
