#include "Configurator/Communication/PortProblem.h"

#include "Configurator/Core/Tr.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Zelmar::Communication {

namespace {

// "name (PID n)" of a process, or empty when it has gone meanwhile.
std::string Program(pid_t APid) {
  std::ifstream Comm("/proc/" + std::to_string(APid) + "/comm");
  std::string Name;
  if (!std::getline(Comm, Name)) return {};
  return Name + " (PID " + std::to_string(APid) + ")";
}

// The processes holding a lock on the file AStatus describes (the serial channel takes one with
// flock): /proc/locks names the file by "major:minor:inode" of its file system.
std::vector<pid_t> LockHolders(const struct stat& AStatus) {
  char File[64];
  std::snprintf(File, sizeof File, "%02x:%02x:%lu", major(AStatus.st_dev), minor(AStatus.st_dev),
                static_cast<unsigned long>(AStatus.st_ino));
  std::vector<pid_t> Holders;
  std::ifstream Locks("/proc/locks");
  for (std::string Line; std::getline(Locks, Line);) {
    // "1: FLOCK  ADVISORY  WRITE 4242 00:1a:3 0 EOF"; a waiting lock has "->" after the number.
    std::istringstream Fields(Line);
    std::string Number, Kind, Mode, Access, Pid, Where;
    Fields >> Number >> Kind;
    if (Kind == "->") Fields >> Kind;
    Fields >> Mode >> Access >> Pid >> Where;
    if (Where == File) Holders.push_back(static_cast<pid_t>(std::atol(Pid.c_str())));
  }
  return Holders;
}

// The processes with a descriptor on the device AStatus describes.
std::vector<pid_t> Openers(const struct stat& AStatus) {
  std::vector<pid_t> Openers;
  DIR* Processes = ::opendir("/proc");
  if (!Processes) return Openers;
  while (const dirent* Process = ::readdir(Processes)) {
    const pid_t Pid = static_cast<pid_t>(std::atol(Process->d_name));
    if (Pid <= 0) continue;
    const std::string Folder = "/proc/" + std::to_string(Pid) + "/fd";
    DIR* Descriptors = ::opendir(Folder.c_str());
    if (!Descriptors) continue; // gone, or another user's
    while (const dirent* Descriptor = ::readdir(Descriptors)) {
      struct stat Status {};
      if (Descriptor->d_name[0] == '.' ||
          ::stat((Folder + "/" + Descriptor->d_name).c_str(), &Status) != 0)
        continue;
      if (S_ISCHR(Status.st_mode) && Status.st_rdev == AStatus.st_rdev) {
        Openers.push_back(Pid);
        break;
      }
    }
    ::closedir(Descriptors);
  }
  ::closedir(Processes);
  return Openers;
}

// The group whose members may read and write the device (dialout, uucp ...), unless it is
// root's own.
std::string DeviceGroup(const std::string& APath) {
  struct stat Status {};
  if (::stat(APath.c_str(), &Status) != 0 || Status.st_gid == 0) return {};
  if ((Status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
  char Buffer[4096];
  group Group{};
  group* Found = nullptr;
  if (::getgrgid_r(Status.st_gid, &Group, Buffer, sizeof Buffer, &Found) != 0 || !Found) return {};
  return Found->gr_name;
}

std::string Joined(const std::vector<std::string>& AItems) {
  std::string Text;
  for (const std::string& Item : AItems)
    Text += (Text.empty() ? "" : ", ") + Item;
  return Text;
}

} // namespace

std::vector<std::string> PortHolders(const std::string& APath) {
  struct stat Status {};
  if (::stat(APath.c_str(), &Status) != 0) return {};
  std::vector<std::string> Holders;
  const auto Add = [&](const std::vector<pid_t>& APids) {
    for (const pid_t Pid : APids)
      if (Pid != ::getpid())
        if (std::string Name = Program(Pid); !Name.empty()) Holders.push_back(std::move(Name));
  };
  // The lock's holder is the one in the way; else (a terminal program takes none) whoever has
  // the device open.
  Add(LockHolders(Status));
  if (Holders.empty()) Add(Openers(Status));
  return Holders;
}

std::string PortProblem(const std::string& APath, const std::exception& AError) {
  if (const auto* Speed = dynamic_cast<const TSpeedNotTaken*>(&AError))
    return Args(Tr("Port", "порт не работает на скорости %1 бит/с (драйвер оставил %2 бит/с)"),
                {std::to_string(Speed->Requested()), std::to_string(Speed->Kept())});
  const auto* System = dynamic_cast<const TOSError*>(&AError);
  if (!System) return AError.what();
  switch (System->Code()) {
  case ENOENT:
  case ENODEV:
  case ENXIO:
    return Args(Tr("Port", "нет такого устройства (%1)"), {APath});
  case EACCES:
  case EPERM: {
    const std::string Group = DeviceGroup(APath);
    return Group.empty()
               ? Args(Tr("Port", "нет прав на доступ к %1"), {APath})
               : Args(Tr("Port", "нет прав на доступ к %1; добавьте пользователя в группу %2 "
                                 "(sudo usermod -aG %2 $USER) и войдите в систему заново"),
                      {APath, Group});
  }
  case EBUSY: {
    const std::vector<std::string> Holders = PortHolders(APath);
    return Holders.empty()
               ? Tr("Port", "порт занят другой программой")
               : Args(Tr("Port", "порт занят другой программой: %1"), {Joined(Holders)});
  }
  case ENOTTY:
    return Args(Tr("Port", "%1 — не последовательный порт"), {APath});
  default:
    return OSErrorText(System->Code());
  }
}

} // namespace Zelmar::Communication
