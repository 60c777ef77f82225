// The port assistant over a made-up system: sysfs, device nodes, processes, the udev database
// and rules, /etc/group, and a user given by ids (not this process's, so that permissions are
// judged by mode bits whoever runs the tests).

#include "Configurator/PortDiagnostics/PortAssistant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Zelmar::Communication {
namespace {

namespace fs = std::filesystem;
using K = TFindingKind;

// The adapter every fake port is given; AddPort writes its fields into idVendor, idProduct,
// manufacturer, product and serial, and the report's label is built back from them.
const TPortAdapter kFtdi{"0403", "6001", "FTDI", "FT232R USB UART", "A10K3ZQ1"};

// A throwaway tree shaped like the system folders the assistant reads, named with this process's
// id and removed both when made and when destroyed; Roots points the assistant into it and User is
// the person it judges for.
struct TFakeSystem {
  fs::path Root = fs::path(::testing::TempDir()) / ("fake-system-" + std::to_string(::getpid()));
  TSystemRoots Roots;
  TPortUser User;
  gid_t Dialout = 0; // the device nodes' group, named dialout in /etc/group

  TFakeSystem() {
    fs::remove_all(Root);
    // The udev rule folders go usr/lib, usr/local/lib, run, etc; the masking cases below put a
    // link to /dev/null in a later folder over a rule in an earlier one.
    Roots = {(Root / "sys").string(),
             (Root / "dev").string(),
             (Root / "proc").string(),
             (Root / "run/udev/data").string(),
             {(Root / "usr/lib/udev/rules.d").string(),
              (Root / "usr/local/lib/udev/rules.d").string(), (Root / "run/udev/rules.d").string(),
              (Root / "etc/udev/rules.d").string()},
             (Root / "etc/group").string(),
             (Root / "usr/bin").string()};
    fs::create_directories(Root / "sys/class/tty");
    fs::create_directories(Root / "proc");
    // A uid 1000 above this process's never owns the nodes this process makes, so the owner bits
    // never apply and access comes from group and other bits; the access list cases name this uid.
    User = {::getuid() + 1000, "ivan", {}, {}};
  }
  ~TFakeSystem() { fs::remove_all(Root); }

  void Write(const fs::path& AFile, const std::string& AText) {
    fs::create_directories(AFile.parent_path());
    std::ofstream(AFile) << AText;
  }
  // A USB adapter's port: its USB device, interface and port folders, the tty class entry
  // linking to it, and the device node with AMode (a plain file where no node can be made).
  fs::path AddPort(const std::string& AName, const TPortAdapter& AAdapter, mode_t AMode = 0666,
                   const std::string& ANumbers = "188:0") {
    // The USB device folder, named 1- followed by the port name so that two ports never share it.
    const fs::path Usb = Root / "sys/devices/pci0000:00/usb1" / ("1-" + AName);
    Write(Usb / "idVendor", AAdapter.VendorId + "\n");
    Write(Usb / "idProduct", AAdapter.ProductId + "\n");
    Write(Usb / "manufacturer", AAdapter.Manufacturer + "\n");
    Write(Usb / "product", AAdapter.Product + "\n");
    Write(Usb / "serial", AAdapter.Serial + "\n");
    fs::create_directories(Usb / "1-1:1.0" / AName);
    fs::create_directories(Root / "sys/bus/usb/devices");
    // The bus entry stays when a case removes the tty class entry, so the adapter can still be
    // seen there.
    fs::create_directory_symlink(Usb, Root / "sys/bus/usb/devices" / ("1-" + AName));
    const fs::path Class = Root / "sys/class/tty" / AName;
    Write(Class / "dev", ANumbers + "\n");
    fs::create_directory_symlink(Usb / "1-1:1.0" / AName, Class / "device");
    const fs::path Node = Root / "dev" / AName;
    fs::create_directories(Node.parent_path());
    // The major is read up to the colon and the minor from the fifth character on, so "188:1"
    // gives 188 and 1; this reading takes a three-digit major.
    const unsigned Major = std::stoul(ANumbers), Minor = std::stoul(ANumbers.substr(4));
    // Making a character node needs privilege; where it fails a plain file takes its place and
    // CharNodes goes false, which makes the main test skip.
    if (::mknod(Node.c_str(), S_IFCHR | 0600, makedev(Major, Minor)) != 0) {
      CharNodes = false;
      Write(Node, "");
    }
    // Moving the node to another group succeeds only with privilege; either way the group it ends
    // with is read back below.
    if (::chown(Node.c_str(), static_cast<uid_t>(-1), 4242) != 0) {
      // Not root: the node keeps this user's group, which stands for dialout then.
    }
    ::chmod(Node.c_str(), AMode);
    struct stat Status {};
    ::stat(Node.c_str(), &Status);
    Dialout = Status.st_gid;
    // The group file is rewritten on each call from Members as it stands then, so a case that
    // names the user must set Members before it adds its port.
    Write(Roots.GroupFile,
          "root:x:0:\ndialout:x:" + std::to_string(Dialout) + ":" + Members + "\n");
    return Node;
  }
  // The user's name in /etc/group's dialout line (written by AddPort).
  std::string Members;
  bool CharNodes = true; // the device nodes are character devices, as a path is taken for a port
  // A process with AName whose descriptor 3 is on AFile.
  void AddProcess(pid_t APid, const std::string& AName, const fs::path& AFile = {}) {
    const fs::path Process = Root / "proc" / std::to_string(APid);
    Write(Process / "comm", AName + "\n");
    fs::create_directories(Process / "fd");
    // Only descriptor 3 is made; without AFile the process has an empty fd folder and holds
    // nothing.
    if (!AFile.empty()) fs::create_symlink(AFile, Process / "fd/3");
  }

  // A second device node, anywhere, for the port numbered ANumbers.
  void AddNode(const fs::path& ANode, dev_t ANumbers) {
    fs::create_directories(ANode.parent_path());
    ASSERT_EQ(::mknod(ANode.c_str(), S_IFCHR | 0600, ANumbers), 0);
  }

  TPortReport Examine(const std::string& APort, bool AAllowFixes = true) const {
    // Each call builds a fresh assistant with this process's id as its own, so a process entry
    // under that id counts as this program.
    return TPortAssistant(Roots, User, ::getpid(), AAllowFixes).Examine(APort);
  }
};

// Keeps the findings' order, so comparing with a list checks the order as well.
std::vector<K> Kinds(const TPortReport& AReport) {
  std::vector<K> Result;
  for (const TFinding& Finding : AReport.Findings)
    Result.push_back(Finding.Kind);
  return Result;
}

TEST(PortAssistant, EachObstacleIsFoundAndToldWithItsRemedy) {
  struct TCase {
    const char* Name;
    std::function<void(TFakeSystem&)> Arrange;
    std::string Port;
    std::vector<K> Found;
    std::vector<std::string> Told; // fragments of the text
  };
  const TCase Cases[] = {
      {"a free port", [](TFakeSystem&) {}, "ttyUSB0", {}, {"Порт готов к работе"}},
      {"missing, the others named",
       [](TFakeSystem&) {},
       "ttyUSB7",
       {K::Missing},
       {"/dev/ttyUSB7 нет", "Последовательные порты в системе: FTDI FT232R USB UART (A10K3ZQ1) — "
                            "ttyUSB0."}},
      {"not in the group",
       [](TFakeSystem& S) { ::chmod((S.Root / "dev/ttyUSB0").c_str(), 0660); },
       "ttyUSB0",
       {K::Denied},
       {"группа устройства — dialout, права crw-rw----", "sudo usermod -aG dialout ivan",
        "нужен новый вход в систему"}},
      {"in /etc/group, not yet in the session",
       [](TFakeSystem& S) {
         // Members is set first so that the dialout line this AddPort writes names ivan; the
         // second port uses minor 1 and mode 0660.
         S.Members = "ivan";
         S.AddPort("ttyUSB1", kFtdi, 0660, "188:1");
       },
       "ttyUSB1",
       {K::Denied},
       {"Вы уже в группе dialout", "нужен новый вход в систему"}},
      {"listed by the system's group database, not in /etc/group",
       [](TFakeSystem& S) {
         ::chmod((S.Root / "dev/ttyUSB0").c_str(), 0660);
         // The group database lists the user while Groups, the session's, stays empty, so a new
         // login is advised.
         S.User.Listed = {S.Dialout};
       },
       "ttyUSB0",
       {K::Denied},
       {"Вы уже в группе dialout", "нужен новый вход в систему"}},
      {"in the session's groups",
       [](TFakeSystem& S) {
         ::chmod((S.Root / "dev/ttyUSB0").c_str(), 0660);
         S.User.Groups = {S.Dialout};
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"the group may not use it",
       [](TFakeSystem& S) {
         ::chmod((S.Root / "dev/ttyUSB0").c_str(), 0600);
         // Under 0600 the group has no rights, so membership cannot help and the text says so.
         S.User.Groups = {S.Dialout};
       },
       "ttyUSB0",
       {K::Denied},
       {"crw-------", "вступление в неё не поможет"}},
      {"held by another program, not by this one",
       [](TFakeSystem& S) {
         S.AddProcess(4242, "minicom", S.Root / "dev/ttyUSB0");
         // An entry under this process's own id holding the same port is not reported, and 4243
         // holds an unrelated file.
         S.AddProcess(::getpid(), "tests", S.Root / "dev/ttyUSB0");
         S.AddProcess(4243, "bash", S.Root / "etc/group");
       },
       "ttyUSB0",
       {K::Held},
       {"Порт занят другой программой: minicom (PID 4242). Закройте её (или завершите: kill "
        "4242)"}},
      {"held through another node of the device",
       [](TFakeSystem& S) {
         // A second node with the port's numbers 188:0; holding it holds the same device.
         S.AddNode(S.Root / "dev/serial/ttyFTDI", makedev(188, 0));
         S.AddProcess(4242, "minicom", S.Root / "dev/serial/ttyFTDI");
       },
       "ttyUSB0",
       {K::Held},
       {"minicom (PID 4242)"}},
      {"a node of the device outside the devices' folder is not looked at",
       [](TFakeSystem& S) {
         // Same numbers, but outside the dev root, so this node is not looked at and nothing is
         // held.
         S.AddNode(S.Root / "mnt/slow/ttyUSB0", makedev(188, 0));
         S.AddProcess(4242, "backup", S.Root / "mnt/slow/ttyUSB0");
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"a process not looked into",
       [](TFakeSystem& S) {
         // A descriptor folder that cannot be listed, as another user's is.
         S.Write(S.Root / "proc/77/comm", "cron\n");
         // Process 77 is counted as hidden; that is advice only and the port stays ready.
         S.Write(S.Root / "proc/77/fd", "");
       },
       "ttyUSB0",
       {K::HiddenProcesses},
       {"Порт готов к работе", "других пользователей (1) не видны",
        "sudo fuser -v " + (fs::path(::testing::TempDir()) / "").string()}},
      {"ModemManager, the adapter not set aside",
       [](TFakeSystem& S) { S.AddProcess(812, "ModemManager"); },
       "ttyUSB0",
       {K::ModemManager},
       {"Порт готов к работе", "ID_MM_DEVICE_IGNORE", "sudo systemctl stop ModemManager"}},
      {"ModemManager, the adapter set aside",
       [](TFakeSystem& S) {
         S.AddProcess(812, "ModemManager");
         // The udev database entry for character device 188:0 carries ID_MM_DEVICE_IGNORE=1, which
         // sets the adapter aside.
         S.Write(S.Root / "run/udev/data/c188:0", "E:ID_VENDOR_ID=0403\nE:ID_MM_DEVICE_IGNORE=1\n");
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"brltty claims the adapter, as Debian's rules name it",
       [](TFakeSystem& S) {
         // Only the second PRODUCT line names the adapter, its vendor id written without the
         // leading zero as 403/6001.
         S.Write(S.Root / "usr/lib/udev/rules.d/85-brltty.rules",
                 "# Baum [NLS eReader Zoomax (20 cells)]\n"
                 "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
                 "GOTO=\"brltty_usb_run\"\n"
                 "ENV{PRODUCT}==\"403/6001/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
                 "GOTO=\"brltty_usb_run\"\n");
       },
       "ttyUSB0",
       {K::Brltty},
       {"0403:6001", "sudo apt remove brltty", "/etc/udev/rules.d/85-brltty.rules"}},
      {"brltty claims other adapters only",
       [](TFakeSystem& S) {
         // 403/60011 names another product, the ATTRS line another vendor and product, and the one
         // matching line is a comment, so nothing matches.
         S.Write(S.Root / "usr/lib/udev/rules.d/85-brltty.rules",
                 "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"
                 "ENV{PRODUCT}==\"403/60011/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"
                 "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\"\n"
                 "# ENV{PRODUCT}==\"403/6001/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"brltty's rule masked",
       [](TFakeSystem& S) {
         S.Write(S.Root / "usr/lib/udev/rules.d/85-brltty.rules",
                 "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\"\n");
         fs::create_directories(S.Root / "etc/udev/rules.d");
         // A link to /dev/null under the same file name in etc masks the rule in usr/lib.
         fs::create_symlink("/dev/null", S.Root / "etc/udev/rules.d/85-brltty.rules");
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"brltty's rule masked in /run",
       [](TFakeSystem& S) {
         S.Write(S.Root / "usr/local/lib/udev/rules.d/85-brltty.rules",
                 "ENV{PRODUCT}==\"403/6001/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
         fs::create_directories(S.Root / "run/udev/rules.d");
         fs::create_symlink("/dev/null", S.Root / "run/udev/rules.d/85-brltty.rules");
       },
       "ttyUSB0",
       {},
       {"Порт готов к работе"}},
      {"brltty took the port away, its rule naming the adapter by attributes",
       [](TFakeSystem& S) {
         S.Write(S.Root / "usr/lib/udev/rules.d/85-brltty.rules",
                 "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\"\n");
         fs::remove(S.Root / "dev/ttyUSB0");
         // With the node and the tty class entry gone there is no port, yet the adapter is still
         // seen, so both the missing port and the rule that takes it are reported.
         fs::remove_all(S.Root / "sys/class/tty/ttyUSB0");
       },
       "ttyUSB0",
       {K::Missing, K::Brltty},
       {"Последовательных портов в системе нет",
        "Адаптер 0403:6001 подключён, но порта у него нет: его забирает brltty"}},
      {"a stable name",
       [](TFakeSystem& S) {
         fs::create_directories(S.Root / "dev/serial/by-id");
         // A by-id link relative to its folder, leading back to ttyUSB0; asking by that name
         // reports the stable name as advice.
         fs::create_symlink("../../ttyUSB0",
                            S.Root /
                                "dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3ZQ1-if00-port0");
       },
       "usb-FTDI_FT232R_USB_UART_A10K3ZQ1-if00-port0",
       {K::StableName},
       {"Порт готов к работе",
        "Постоянное имя адаптера: usb-FTDI_FT232R_USB_UART_A10K3ZQ1-if00-port0"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case gets its own tree with ttyUSB0 at mode 0666 and numbers 188:0 before Arrange
    // changes it.
    TFakeSystem System;
    System.AddPort("ttyUSB0", kFtdi);
    // Dialout 0 means the node was left in group 0, which the group file names root, so the group
    // cases could not be told apart.
    if (System.Dialout == 0 || !System.CharNodes)
      GTEST_SKIP() << "device nodes cannot be made here, nor given a group of their own";
    Case.Arrange(System);
    const TPortReport Report = System.Examine(Case.Port);
    EXPECT_EQ(Kinds(Report), Case.Found);
    // Advice alone leaves the port ready.
    EXPECT_EQ(Report.Ready(),
              std::count(Case.Told.begin(), Case.Told.end(), "Порт готов к работе") == 1);
    const std::string Text = Report.Text();
    for (const std::string& Fragment : Case.Told)
      EXPECT_NE(Text.find(Fragment), std::string::npos) << Fragment << "\n in:\n" << Text;
  }
}

TEST(PortAssistant, ThePortIsFoundByNameStableNameOrPath) {
  TFakeSystem System;
  System.AddPort("ttyUSB0", kFtdi);
  fs::create_directories(System.Root / "dev/serial/by-id");
  const fs::path Link = System.Root / "dev/serial/by-id/usb-FTDI-port0";
  fs::create_symlink("../../ttyUSB0", Link);
  // The port is asked for by its name, its by-id name, the by-id link's full path and the node's
  // full path; every form must resolve to ttyUSB0.
  for (const std::string& Asked : {std::string("ttyUSB0"), std::string("usb-FTDI-port0"),
                                   Link.string(), (System.Root / "dev/ttyUSB0").string()}) {
    const TPortReport Report = System.Examine(Asked);
    EXPECT_EQ(Report.Name, "ttyUSB0") << Asked;
    EXPECT_EQ(Report.Label, "FTDI FT232R USB UART (A10K3ZQ1) — ttyUSB0") << Asked;
    EXPECT_EQ(Kinds(Report), std::vector<K>{K::StableName}) << Asked;
  }
}

TEST(PortAssistant, AnyOtherPathIsNoPortWhateverItsName) {
  TFakeSystem System;
  System.AddPort("ttyUSB0", kFtdi);
  System.Write(System.Root / "home/ivan/ttyUSB0", "");
  System.Write(System.Root / "dev/ttyNotes", "");
  fs::create_directories(System.Root / "dev/serial/by-id");
  // A file named like the port outside dev, a plain file under dev, the by-id folder and dev
  // itself must each be refused as no port.
  for (const fs::path& Asked : {System.Root / "home/ivan/ttyUSB0", System.Root / "dev/ttyNotes",
                                System.Root / "dev/serial/by-id", System.Root / "dev"}) {
    const TPortReport Report = System.Examine(Asked.string());
    EXPECT_EQ(Kinds(Report), std::vector<K>{K::NotPort}) << Asked;
    EXPECT_FALSE(Report.Ready()) << Asked;
    EXPECT_EQ(Report.Text(), Asked.string() + " — не последовательный порт.");
  }
}

// The kernel's form of an access ACL: a version, then {tag, permission, id} little-endian.
std::string Acl(const std::vector<std::array<std::uint32_t, 3>>& AEntries) {
  std::string Blob;
  const auto Put = [&](std::uint32_t AValue, int ABytes) {
    for (int I = 0; I < ABytes; ++I)
      Blob += static_cast<char>(AValue >> (8 * I) & 0xFF);
  };
  // A four-byte version 2 header, then eight bytes per entry: a two-byte tag, a two-byte
  // permission and a four-byte id, least significant byte first, so Put(0x10, 2) appends 0x10 then
  // 0x00.
  Put(2, 4);
  for (const auto& [Tag, Perm, Id] : AEntries) {
    Put(Tag, 2);
    Put(Perm, 2);
    Put(Id, 4);
  }
  return Blob;
}

TEST(PortAssistant, AnAccessListDecidesOverTheModeBits) {
  // Tag values as the entries carry them; kNone fills the id of entries naming no one, and
  // permission 6 is read and write, 4 read only.
  constexpr std::uint32_t kUserObj = 1, kUser = 2, kGroupObj = 4, kGroup = 8, kMask = 0x10,
                          kOther = 0x20, kNone = 0xFFFFFFFF;
  TFakeSystem System;
  System.AddPort("ttyUSB0", kFtdi, 0660);
  const std::uint32_t Ivan = System.User.Uid, Seat = 4343;
  struct TCase {
    const char* Name;
    std::vector<std::array<std::uint32_t, 3>> Entries;
    std::vector<gid_t> Groups;
    bool Ready;
  };
  // In the last case the user matches the owning group through Dialout, whose entry grants
  // nothing, and the port is not ready even though the other entry grants read and write.
  const TCase Cases[] = {
      {"the person at the seat, named",
       {{kUserObj, 6, kNone},
        {kUser, 6, Ivan},
        {kGroupObj, 6, kNone},
        {kMask, 6, kNone},
        {kOther, 0, kNone}},
       {},
       true},
      {"named, but the mask lets only read",
       {{kUserObj, 6, kNone},
        {kUser, 6, Ivan},
        {kGroupObj, 4, kNone},
        {kMask, 4, kNone},
        {kOther, 0, kNone}},
       {},
       false},
      {"a named group of the user's",
       {{kUserObj, 6, kNone},
        {kGroupObj, 0, kNone},
        {kGroup, 6, Seat},
        {kMask, 6, kNone},
        {kOther, 0, kNone}},
       {Seat},
       true},
      {"a named group, but the mask lets only read",
       {{kUserObj, 6, kNone},
        {kGroupObj, 0, kNone},
        {kGroup, 6, Seat},
        {kMask, 4, kNone},
        {kOther, 0, kNone}},
       {Seat},
       false},
      {"the owning group's entry denies what the mask would let",
       {{kUserObj, 6, kNone},
        {kGroupObj, 0, kNone},
        {kGroup, 6, Seat},
        {kMask, 6, kNone},
        {kOther, 6, kNone}},
       {System.Dialout},
       false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Blob = Acl(Case.Entries);
    // The list is set again for each case on the same node, replacing the last one; a file system
    // that refuses it skips the rest.
    if (::setxattr((System.Root / "dev/ttyUSB0").c_str(), "system.posix_acl_access", Blob.data(),
                   Blob.size(), 0) != 0)
      GTEST_SKIP() << "this file system keeps no access lists";
    // Only the third and fourth cases put the user in Seat, and only the last in the node's own
    // group.
    System.User.Groups = Case.Groups;
    const TPortReport Report = System.Examine("ttyUSB0");
    EXPECT_EQ(Report.Ready(), Case.Ready) << Report.Text();
    EXPECT_EQ(Kinds(Report), Case.Ready ? std::vector<K>{} : std::vector<K>{K::Denied});
  }
}

TEST(PortAssistant, EveryPortIsToldOfItsOwnHolder) {
  TFakeSystem System;
  System.AddPort("ttyUSB0", kFtdi);
  System.AddPort("ttyUSB1", kFtdi, 0666, "188:1");
  // Only the second port is held, and the reports keep ttyUSB0 first.
  System.AddProcess(4242, "minicom", System.Root / "dev/ttyUSB1");
  const std::vector<TPortReport> Reports =
      TPortAssistant(System.Roots, System.User, ::getpid()).ExamineAll();
  ASSERT_EQ(Reports.size(), 2u);
  EXPECT_EQ(Reports[0].Name, "ttyUSB0");
  EXPECT_EQ(Kinds(Reports[0]), std::vector<K>{});
  EXPECT_EQ(Kinds(Reports[1]), std::vector<K>{K::Held});
}

TEST(PortAssistant, TheLatencyTimerIsSetWhereTheUserMayElseTheCommandIsGiven) {
  struct TCase {
    mode_t Mode;
    bool AllowFixes;
    K Found;
    const char* Left;
    const char* Told;
  };
  const TCase Cases[] = {
      {0666, true, K::LatencySet, "1\n", "была 16 мс — установлена 1 мс"},
      {0666, false, K::Latency, "16\n", "echo 1 | sudo tee "},
      // Another user's, as the kernel makes it: not written even by a test run as root.
      {0644, true, K::Latency, "16\n",
       "16 мс: ответы блока приходят с опозданием. Установить 1 мс: "
       "echo 1 | sudo tee "},
  };
  for (const TCase& Case : Cases) {
    TFakeSystem System;
    System.AddPort("ttyUSB0", kFtdi);
    // The usb-serial port folder, which the tty's device link reaches too.
    const fs::path Timer = System.Root / "sys/devices/pci0000:00/usb1/1-ttyUSB0/1-1:1.0/ttyUSB0/"
                                         "latency_timer";
    System.Write(Timer, "16\n");
    ::chmod(Timer.c_str(), Case.Mode);
    // Mode 0666 lets the user write the timer; 0644 lets only its owner, which the user never is
    // here.
    const TPortReport Report = System.Examine("ttyUSB0", Case.AllowFixes);
    EXPECT_EQ(Kinds(Report), std::vector<K>{Case.Found}) << std::oct << Case.Mode;
    EXPECT_TRUE(Report.Ready()) << "a slow adapter still works";
    EXPECT_NE(Report.Text().find(Case.Told), std::string::npos) << Report.Text();
    std::ifstream File(Timer);
    // Reads the file back: 1 where the assistant set it, 16 where it only gave the command.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(File), {}), Case.Left);
  }
}

TEST(PortAssistant, TheMachinesOwnPortsAreEachExamined) {
  TAvailableCommPorts Published;
  Published.Refresh();
  // Empty roots and the current user, with fixes off, as in the latency case where the timer is
  // then left at 16.
  const std::vector<TPortReport> Reports =
      TPortAssistant({}, TPortUser::Current(), ::getpid(), false).ExamineAll();
  // One report per port TAvailableCommPorts publishes, in its order, each with some text.
  ASSERT_EQ(static_cast<int>(Reports.size()), Published.Count());
  for (std::size_t I = 0; I < Reports.size(); ++I) {
    EXPECT_EQ(Reports[I].Name, Published.Items(static_cast<int>(I))->Name());
    EXPECT_FALSE(Reports[I].Text().empty());
  }
  EXPECT_FALSE(ReportsText(Reports).empty());
}

} // namespace
} // namespace Zelmar::Communication
