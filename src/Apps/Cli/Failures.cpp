#include "Apps/Cli/Failures.h"

#include "Apps/Cli/Commands.h"

#include <exception>
#include <ostream>

namespace Zelmar::Cli {

namespace {
constexpr char kAborted[] = "; команда прервана, файлы не изменены\n";
} // namespace

int RunReportingFailures(const std::function<int()>& ACommand, std::ostream& AErrors) {
  try {
    return ACommand();
  } catch (const std::exception& E) {
    AErrors << "zelmar720-cli: внутренняя ошибка: " << E.what() << kAborted;
  } catch (...) {
    AErrors << "zelmar720-cli: внутренняя ошибка" << kAborted;
  }
  return kExitError;
}

} // namespace Zelmar::Cli
