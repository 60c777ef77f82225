// Why a port could not be opened, as the user is told: by the connection, for what the system
// refused.

#include "Connection.h"

#include "Configurator/Communication/PortProblem.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelmar::Communication {
namespace {

namespace fs = std::filesystem;

// The message selecting APath gives, or empty when it succeeds.
std::string Refusal(TDevice& ADevice, const std::string& APath) {
  try {
    ADevice.SetPort(PortAt(APath));
  } catch (const TDeviceError& E) {
    return E.what();
  }
  return {};
}

TEST(PortProblem, TheConnectionSaysWhyAPortCannotBeOpened) {
  TDevice Device;
  EXPECT_EQ(Refusal(Device, "/dev/ttyZelmarNone"),
            "Ошибка инициализации порта: нет такого устройства (/dev/ttyZelmarNone)");
  EXPECT_EQ(Refusal(Device, "/dev/null"),
            "Ошибка инициализации порта: /dev/null — не последовательный порт");
  EXPECT_FALSE(Device.Port());

  TUnitServer Unit({});
  TDevice First, Second;
  ASSERT_EQ(Refusal(First, Unit.Path()), "");
  // Held by this very program: nobody else to name.
  EXPECT_EQ(Refusal(Second, Unit.Path()),
            "Ошибка инициализации порта: порт занят другой программой");
  First.SetPort(nullptr);
  EXPECT_EQ(Refusal(Second, Unit.Path()), "") << "free again";
}

TEST(PortProblem, ASpeedNotTakenIsNamedWithTheOneKept) {
  EXPECT_EQ(PortProblem("/dev/ttyS0", TSpeedNotTaken(128000, 115200)),
            "порт не работает на скорости 128000 бит/с (драйвер оставил 115200 бит/с)");
}

TEST(PortProblem, ADeniedPortNamesTheGroupThatMayUseIt) {
  const group* Group = ::getgrnam("nogroup");
  if (!Group) GTEST_SKIP() << "no group 'nogroup' to give the device to";
  const fs::path Device = fs::path(::testing::TempDir()) / ("port-" + std::to_string(::getpid()));
  std::ofstream(Device).put('\0');
  ASSERT_EQ(::chown(Device.c_str(), static_cast<uid_t>(-1), Group->gr_gid), 0);
  struct TCase {
    mode_t Mode;
    const char* Told;
  };
  const TCase Cases[] = {
      {0660, "; добавьте пользователя в группу nogroup (sudo usermod -aG nogroup $USER) и войдите "
             "в систему заново"},
      {0620, ""}, // the group may not read it: joining would not help
      {0600, ""},
  };
  for (const TCase& Case : Cases) {
    ASSERT_EQ(::chmod(Device.c_str(), Case.Mode), 0);
    EXPECT_EQ(PortProblem(Device, TOSError(EACCES)),
              "нет прав на доступ к " + Device.string() + Case.Told)
        << std::oct << Case.Mode;
  }
  fs::remove(Device);
}

} // namespace
} // namespace Zelmar::Communication
