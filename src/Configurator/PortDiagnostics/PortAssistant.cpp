/*
 * Works out why a serial port may not work and words each finding as advice for the user. The
 * public Examine turns a port's name or a path into a device name and path. It reads the published
 * ports and every other process's open files once, then hands them to the private Examine;
 * ExamineAll does the same for each published port. The private Examine checks, in this order,
 * that the device exists, that the user may read and write it, whether other programs hold it,
 * ModemManager and brltty for USB adapters, the latency timer and the stable name, adding one
 * finding per matter. Every fact is read below FRoots.
 */
#include "Configurator/PortDiagnostics/PortAssistant.h"

#include "Configurator/PortDiagnostics/SystemFacts.h"
#include "Configurator/Core/Tr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Zelmar::Communication {

namespace {

namespace fs = std::filesystem;
using namespace Facts;

// Puts the separator only between items, so an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& AItems, const std::string& ASeparator = ", ") {
  std::string Text;
  for (const std::string& Item : AItems)
    Text += (Text.empty() ? "" : ASeparator) + Item;
  return Text;
}

// Falls back to the numeric id when the group file has no such group, so the advice still names
// the group.
std::string GroupName(const std::vector<TGroup>& AGroups, gid_t AId) {
  for (const TGroup& Group : AGroups)
    if (Group.Id == AId) return Group.Name;
  return std::to_string(AId);
}

// Only the first group with the id is consulted; an id absent from the file gives false.
bool Listed(const std::vector<TGroup>& AGroups, gid_t AId, const std::string& AUser) {
  for (const TGroup& Group : AGroups)
    if (Group.Id == AId)
      return std::find(Group.Members.begin(), Group.Members.end(), AUser) != Group.Members.end();
  return false;
}

} // namespace

// Groups gets the running session's groups (getgroups plus the effective gid); Listed gets the
// database's groups for the user's name, which differ until a new login.
TPortUser TPortUser::Current() {
  TPortUser User;
  User.Uid = ::getuid();
  char Buffer[4096];
  passwd Entry{};
  passwd* Found = nullptr;
  // On a failed lookup Found stays null, so Name stays empty and Listed is never filled.
  if (::getpwuid_r(User.Uid, &Entry, Buffer, sizeof Buffer, &Found) == 0 && Found)
    User.Name = Found->pw_name;
  // A call with size zero only counts the groups; a negative count leaves Groups empty before the
  // effective gid is added.
  const int Count = ::getgroups(0, nullptr);
  User.Groups.resize(static_cast<std::size_t>(std::max(Count, 0)));
  if (Count > 0)
    User.Groups.resize(static_cast<std::size_t>(::getgroups(Count, User.Groups.data())));
  // The effective gid is appended because getgroups need not include it; a duplicate is harmless,
  // since Groups is only searched.
  User.Groups.push_back(::getegid());
  if (Found) {
    // When the buffer is too small, getgrouplist fails and sets Count to the size it needs; each
    // retry grows to at least double, e.g. 64, 128, 256, 512. After four failures Listed stays
    // empty.
    int Count = 64;
    for (int Tries = 0; Tries < 4; ++Tries) {
      User.Listed.resize(static_cast<std::size_t>(Count));
      const int Had = Count;
      if (::getgrouplist(Found->pw_name, Found->pw_gid, User.Listed.data(), &Count) >= 0) {
        User.Listed.resize(static_cast<std::size_t>(Count));
        break;
      }
      User.Listed.clear();
      Count = std::max(Count, Had * 2);
    }
  }
  return User;
}

// Advice findings never count; a report with no findings at all is ready.
bool TPortReport::Ready() const {
  return std::none_of(Findings.begin(), Findings.end(),
                      [](const TFinding& AFinding) { return AFinding.Problem; });
}

std::string TPortReport::Text() const {
  std::vector<std::string> Lines;
  if (Ready()) Lines.push_back(Tr("Port", "Порт готов к работе"));
  for (const TFinding& Finding : Findings)
    Lines.push_back(Finding.Text);
  return Joined(Lines, "\n");
}

// Reports are separated by a blank line, and each ends with a newline.
std::string ReportsText(const std::vector<TPortReport>& AReports) {
  if (AReports.empty()) return Tr("Port", "Последовательных портов в системе нет.") + "\n";
  std::string Text;
  for (const TPortReport& Report : AReports)
    Text += (Text.empty() ? "" : "\n") + Report.Label + " (" + Report.Path + ")\n" + Report.Text() +
            "\n";
  return Text;
}

TPortAssistant::TPortAssistant(TSystemRoots ARoots, TPortUser AUser, pid_t ASelf, bool AAllowFixes)
    : FRoots(std::move(ARoots)), FUser(std::move(AUser)), FSelf(ASelf), FAllowFixes(AAllowFixes) {}

TAvailableCommPorts TPortAssistant::Ports() const {
  // The port list is built from three folders below the roots: sysfs's tty class, the devices'
  // folder and its by-id links.
  TAvailableCommPorts Ports(FRoots.Sys + "/class/tty", FRoots.Dev, FRoots.Dev + "/serial/by-id");
  Ports.Refresh();
  return Ports;
}

TPortReport TPortAssistant::Examine(const std::string& APort) const {
  const TAvailableCommPorts Published = Ports();
  const TOpenFiles OpenFiles = ReadOpenFiles(FRoots.Proc, FRoots.Dev, FSelf);
  // A bare name that is not published is taken to be a node in the devices' folder, so a port that
  // is not present gets a Missing report rather than NotPort.
  if (APort.find('/') == std::string::npos) {
    if (const TCommPortRef Port = Published.FindByName(APort))
      return Examine(Port->Name(), Port->Path(), Port, OpenFiles);
    return Examine(APort, FRoots.Dev + "/" + APort, nullptr, OpenFiles);
  }
  // A path names a port only as a character device in the devices' folder (a stable link
  // leads there); only then does sysfs tell of it, under the device's own name.
  std::error_code Error;
  const fs::path Device = fs::canonical(APort, Error);
  // A path that cannot be resolved, one that does not exist for instance, is passed on as both
  // name and path, and the stat in the private Examine then reports it missing.
  if (Error) return Examine(APort, APort, nullptr, OpenFiles);
  const fs::path Dev = fs::canonical(FRoots.Dev, Error);
  const std::string Name = Error ? std::string() : Device.lexically_relative(Dev).string();
  struct stat Status {};
  // The "..", prefix test catches a device outside the devices' folder: /tmp/x relative to /dev is
  // "../tmp/x". An empty Name means Dev itself could not be resolved.
  if (Name.empty() || Name.rfind("..", 0) == 0 || ::stat(Device.c_str(), &Status) != 0 ||
      !S_ISCHR(Status.st_mode))
    return {APort,
            APort,
            APort,
            {{TFindingKind::NotPort, true,
              Args(Tr("Port", "%1 — не последовательный порт."), {APort})}}};
  // The path stays as the user gave it, while the name is the device's own, e.g. a by-id link
  // reports under ttyUSB0 with the link as its path.
  return Examine(Name, APort, Published.FindByName(Name), OpenFiles);
}

std::vector<TPortReport> TPortAssistant::ExamineAll() const {
  const TAvailableCommPorts Published = Ports();
  // The open files are read once and shared by every port's examination.
  const TOpenFiles OpenFiles = ReadOpenFiles(FRoots.Proc, FRoots.Dev, FSelf);
  std::vector<TPortReport> Reports;
  for (int I = 0; I < Published.Count(); ++I) {
    const TCommPortRef Port = Published.Items(I);
    Reports.push_back(Examine(Port->Name(), Port->Path(), Port, OpenFiles));
  }
  return Reports;
}

TPortReport TPortAssistant::Examine(const std::string& AName, const std::string& APath,
                                    const TCommPortRef& APort, const TOpenFiles& AOpenFiles) const {
  // A port that is not published is labelled by its name alone and has an empty Adapter.
  TPortReport Report{AName, APath, APort ? APort->Label() : AName, {}};
  const auto Add = [&](TFindingKind AKind, bool AProblem, std::string AText) {
    Report.Findings.push_back({AKind, AProblem, std::move(AText)});
  };
  const TPortAdapter Adapter = APort ? APort->Adapter() : TPortAdapter{};
  const std::string TtyFolder = FRoots.Sys + "/class/tty/" + AName;

  // brltty takes the adapters its rules name, so that their port vanishes.
  std::vector<std::string> BrlttyRules = RulesFiles(FRoots.UdevRules, "brltty");
  std::vector<std::string> BrlttyClaims;
  for (const std::string& Rules : BrlttyRules)
    for (std::string& Pair : ClaimedAdapters(Rules))
      BrlttyClaims.push_back(std::move(Pair));
  // Keys are compared in AdapterKey's form, so "0403" in sysfs matches "403" in a rule.
  const auto Claimed = [&](const std::string& AVendor, const std::string& AProduct) {
    return std::find(BrlttyClaims.begin(), BrlttyClaims.end(), AdapterKey(AVendor, AProduct)) !=
           BrlttyClaims.end();
  };
  // The masking command names the first brltty rules file found, or a default name when none is.
  const std::string FreeFromBrltty =
      Args(Tr("Port", "Если брайлевский дисплей не нужен: sudo apt remove brltty; иначе отключите "
                      "его правило: sudo ln -s /dev/null /etc/udev/rules.d/%1 — и подключите "
                      "адаптер заново."),
           {BrlttyRules.empty() ? std::string("85-brltty.rules")
                                : fs::path(BrlttyRules.front()).filename().string()});

  struct stat Device {};
  // A missing device ends the report here: with no device there is nothing to stat, open or time,
  // so only the list of other ports and any brltty claims follow.
  if (::stat(APath.c_str(), &Device) != 0) {
    std::vector<std::string> Others;
    const TAvailableCommPorts Published = Ports();
    for (int I = 0; I < Published.Count(); ++I)
      Others.push_back(Published.Items(I)->Label());
    Add(TFindingKind::Missing, true,
        Args(Tr("Port", "Устройства %1 нет."), {APath}) + " " +
            (Others.empty()
                 ? Tr("Port", "Последовательных портов в системе нет: проверьте, что "
                              "адаптер подключён (его видно в выводе lsusb).")
                 : Args(Tr("Port", "Последовательные порты в системе: %1."), {Joined(Others)})));
    // The adapter may be there, its port taken away.
    std::error_code Error;
    // USB device folders without readable idVendor and idProduct, such as interfaces and hubs'
    // ports, fail the extraction and are skipped.
    for (fs::directory_iterator Usb(FRoots.Sys + "/bus/usb/devices", Error), End;
         !Error && Usb != End; Usb.increment(Error)) {
      std::ifstream VendorFile(Usb->path() / "idVendor"), ProductFile(Usb->path() / "idProduct");
      std::string Vendor, Product;
      if (VendorFile >> Vendor && ProductFile >> Product && Claimed(Vendor, Product))
        Add(TFindingKind::Brltty, true,
            Args(Tr("Port", "Адаптер %1 подключён, но порта у него нет: его забирает brltty "
                            "(программа для брайлевских дисплеев)."),
                 {Vendor + ":" + Product}) +
                " " + FreeFromBrltty);
    }
    return Report;
  }

  // An ACL (udev's uaccess gives one to the person at the seat) decides; the mode bits only
  // word the advice.
  if (!Permits(Device, AccessAcl(APath), FUser.Uid, FUser.Groups, 06)) {
    const std::vector<TGroup> Groups = ReadGroups(FRoots.GroupFile);
    const std::string Group = GroupName(Groups, Device.st_gid);
    std::string Text =
        Args(Tr("Port", "Нет прав на чтение и запись %1: группа устройства — %2, права %3."),
             {APath, Group, ModeText(Device.st_mode)}) +
        " ";
    // Joining the group helps only if the group has both read and write and is not gid 0. Mode
    // 0660 with group dialout qualifies; 0600, or group root, does not.
    const bool GroupMay = (Device.st_mode & 060) == 060 && Device.st_gid != 0;
    if (!GroupMay)
      Text += Tr("Port", "Группе устройства оно недоступно, вступление в неё не поможет: доступ "
                         "может дать администратор (правилом udev с GROUP=\"dialout\", "
                         "MODE=\"0660\").");
    else if (Listed(Groups, Device.st_gid, FUser.Name) ||
             std::find(FUser.Listed.begin(), FUser.Listed.end(), Device.st_gid) !=
                 FUser.Listed.end())
      Text += Args(Tr("Port", "Вы уже в группе %1 (она записана в /etc/group), но текущий сеанс "
                              "начат раньше: нужен новый вход в систему (выйдите из неё и войдите "
                              "снова)."),
                   {Group});
    else
      Text += Args(Tr("Port", "Добавьте себя в группу %1: sudo usermod -aG %1 %2 — после этого "
                              "нужен новый вход в систему (выйдите из неё и войдите снова)."),
                   {Group, FUser.Name.empty() ? Tr("Port", "ИМЯ") : FUser.Name});
    Add(TFindingKind::Denied, true, Text);
  }

  // Both the given path and its resolved one are matched, because open descriptors point at the
  // real node, not at a by-id link.
  std::vector<std::string> Paths = {APath};
  std::error_code Error;
  if (const fs::path Canonical = fs::canonical(APath, Error); !Error)
    Paths.push_back(Canonical.string());
  const TOpeners Openers = Facts::Openers(AOpenFiles, Paths, Device);
  if (!Openers.Visible.empty()) {
    std::vector<std::string> Names;
    for (const TProcess& Process : Openers.Visible)
      Names.push_back((Process.Name.empty() ? "?" : Process.Name) + " (PID " +
                      std::to_string(Process.Pid) + ")");
    // The kill command names only the first opener's PID.
    Add(TFindingKind::Held, true,
        Args(Tr("Port", "Порт занят другой программой: %1. Закройте её (или завершите: kill %2)."),
             {Joined(Names), std::to_string(Openers.Visible[0].Pid)}));
  } else if (Openers.Hidden > 0) {
    Add(TFindingKind::HiddenProcesses, false,
        Args(Tr("Port", "Открытые файлы процессов других пользователей (%1) не видны; если порт "
                        "всё же занят, узнать кем: sudo fuser -v %2"),
             {std::to_string(Openers.Hidden), APath}));
  }

  if (Adapter.Usb()) {
    if (Running(FRoots.Proc, "ModemManager")) {
      // The database entry is named by the device number, which sysfs tells.
      std::ifstream Numbers(TtyFolder + "/dev");
      std::string Entry;
      if (!(Numbers >> Entry) && S_ISCHR(Device.st_mode))
        Entry = std::to_string(major(Device.st_rdev)) + ":" + std::to_string(minor(Device.st_rdev));
      // Advice only: ModemManager's default filter leaves plain USB serial adapters alone.
      if (Entry.empty() || !UdevHas(FRoots.UdevData + "/c" + Entry, "ID_MM_DEVICE_IGNORE=1"))
        Add(TFindingKind::ModemManager, false,
            Tr("Port",
               "Запущен ModemManager: он принимает адаптер за модем, в первые секунды после "
               "подключения занимает порт и шлёт в него свои команды. Установите правило "
               "udev программы (оно велит ModemManager не трогать адаптер, "
               "ID_MM_DEVICE_IGNORE) и подключите адаптер заново, или остановите службу: "
               "sudo systemctl stop ModemManager"));
    }
    if (Claimed(Adapter.VendorId, Adapter.ProductId))
      Add(TFindingKind::Brltty, true,
          Args(Tr("Port",
                  "Установлен brltty (программа для брайлевских дисплеев): его правило udev "
                  "забирает адаптеры %1, и порт пропадает через несколько секунд после "
                  "подключения."),
               {Adapter.VendorId + ":" + Adapter.ProductId}) +
              " " + FreeFromBrltty);
  }

  // FTDI adapters hold received bytes up to this many milliseconds (16 by default).
  for (const std::string& Timer :
       {FRoots.Sys + "/bus/usb-serial/devices/" + AName + "/latency_timer",
        TtyFolder + "/device/latency_timer"}) {
    // The two places are tried in turn; the first readable timer decides, and a value of 1 or less
    // ends the loop with nothing said.
    int Milliseconds = 0;
    if (!(std::ifstream(Timer) >> Milliseconds)) continue;
    if (Milliseconds <= 1) break;
    struct stat Status {};
    // A fix is tried only when allowed and when the user may write the file (02 is the write bit).
    if (FAllowFixes && ::stat(Timer.c_str(), &Status) == 0 &&
        Permits(Status, AccessAcl(Timer), FUser.Uid, FUser.Groups, 02)) {
      std::ofstream(Timer) << "1\n";
      int Now = 0;
      // Reading back confirms the write; if the value did not change, the advice below is given
      // instead.
      if (std::ifstream(Timer) >> Now && Now == 1) {
        Add(TFindingKind::LatencySet, false,
            Args(Tr("Port", "Задержка адаптера (latency_timer) была %1 мс — установлена 1 мс."),
                 {std::to_string(Milliseconds)}));
        break;
      }
    }
    Add(TFindingKind::Latency, false,
        Args(Tr("Port", "Задержка адаптера (latency_timer) — %1 мс: ответы блока приходят с "
                        "опозданием. Установить 1 мс: echo 1 | sudo tee %2 — правило udev "
                        "программы делает это само при следующем подключении адаптера."),
             {std::to_string(Milliseconds), Timer}));
    // Only the first readable timer is reported, even when the other place also exists.
    break;
  }

  // Only a published port can have a stable name to suggest.
  if (APort && !APort->StableName().empty())
    Add(TFindingKind::StableName, false,
        Args(Tr("Port", "Постоянное имя адаптера: %1 — оно не меняется при переподключении; "
                        "указывайте его вместо %2 (zelmar720-cli … --port %1)."),
             {APort->StableName(), AName}));
  return Report;
}

} // namespace Zelmar::Communication
