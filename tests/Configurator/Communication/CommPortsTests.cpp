// Port discovery over a made-up sysfs tree.

#include "Configurator/Communication/CommPorts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Zelmar::Communication {
namespace {

namespace fs = std::filesystem;

// A tty class folder: Publish adds a port (with a device behind it, and for ttyS a UART type).
struct TTtyClass {
  // The folder name carries the process id, so test processes running at once get separate trees
  // under the gtest temp folder.
  fs::path Root = fs::path(::testing::TempDir()) / ("tty-class-" + std::to_string(::getpid()));
  TTtyClass() {
    // Removes leftovers from an earlier process with the same id before the tree is built.
    fs::remove_all(Root);
    fs::create_directories(Root / "tty1"); // a virtual terminal: no device
  }
  ~TTtyClass() { fs::remove_all(Root); }
  // A port is published as a folder holding a "device" subfolder and a "type" file. Type 4 is the
  // default; type 0 is a ttyS entry with no UART behind it, which discovery skips (see ttyS1
  // below).
  void Publish(const std::string& AName, int AUartType = 4) {
    fs::create_directories(Root / AName / "device");
    std::ofstream(Root / AName / "type") << AUartType << "\n";
  }
  void Withdraw(const std::string& AName) { fs::remove_all(Root / AName); }
};

// Reads the list in its current order through Count and Items, so order checks see exactly what
// callers index.
std::vector<std::string> Names(const TAvailableCommPorts& APorts) {
  std::vector<std::string> Result;
  for (int I = 0; I < APorts.Count(); ++I)
    Result.push_back(APorts.Items(I)->Name());
  return Result;
}

TEST(CommPorts, PortsAreFoundKeptAcrossRefreshesAndDropped) {
  TTtyClass Class;
  Class.Publish("ttyS0");
  Class.Publish("ttyS1", 0); // listed by the kernel, no UART behind it
  Class.Publish("ttyUSB10");
  Class.Publish("ttyUSB2");
  TAvailableCommPorts Ports(Class.Root.string(), "/dev");
  Ports.Refresh();
  // Plain string order would put ttyUSB10 before ttyUSB2. The expected order shows that the
  // trailing number is compared as a number, for example 2 before 10.
  EXPECT_EQ(Names(Ports), (std::vector<std::string>{"ttyS0", "ttyUSB2", "ttyUSB10"}));
  EXPECT_EQ(Ports.Items(1)->Path(), "/dev/ttyUSB2");
  const TCommPortRef Kept = Ports.FindByName("ttyUSB2");
  const int KeptIndex = Kept->Index();

  // A later refresh does not re-sort. The new ttyACM0 goes after the ports already kept, and the
  // missing ttyS0 drops out without moving the others.
  Class.Publish("ttyACM0"); // plugged in: appended
  Class.Withdraw("ttyS0");  // gone
  Ports.Refresh();
  EXPECT_EQ(Names(Ports), (std::vector<std::string>{"ttyUSB2", "ttyUSB10", "ttyACM0"}));
  // A surviving port stays the same shared object, with the same Index, so references held across
  // a refresh remain usable.
  EXPECT_EQ(Ports.FindByName("ttyUSB2"), Kept); // the same object, the same number
  EXPECT_EQ(Kept->Index(), KeptIndex);
  EXPECT_FALSE(Ports.FindByName("ttyusb2")); // names are case-sensitive

  Class.Withdraw("ttyUSB2");
  Ports.Refresh();
  EXPECT_FALSE(Ports.FindByName("ttyUSB2"));
  // A TCommPortRef held outside the list keeps its port readable after the port leaves the list.
  EXPECT_EQ(Kept->Name(), "ttyUSB2"); // a port handed out stays valid
  // Asking for an index past Count throws out_of_range rather than returning an empty reference.
  EXPECT_THROW(Ports.Items(5), std::out_of_range);
}

TEST(CommPorts, APortWithAStableLinkIsOpenedThroughIt) {
  TTtyClass Class;
  Class.Publish("ttyUSB0");
  Class.Publish("ttyUSB1");
  const fs::path ById = Class.Root / "by-id";
  fs::create_directories(ById);
  // The link target ../../ttyUSB1 is written as the two-level by-id layout expects. The port is
  // matched to the link by the target's last name, and the link becomes that port's path.
  fs::create_symlink("../../ttyUSB1", ById / "usb-FTDI_FT232R_A50285BI-if00-port0");
  TAvailableCommPorts Ports(Class.Root.string(), "/dev", ById.string());
  Ports.Refresh();
  // A port with no stable link keeps the path made from the device folder plus its name.
  EXPECT_EQ(Ports.FindByName("ttyUSB0")->Path(), "/dev/ttyUSB0");
  EXPECT_EQ(Ports.FindByName("ttyUSB1")->Path(),
            (ById / "usb-FTDI_FT232R_A50285BI-if00-port0").string());
}

TEST(CommPorts, AnAddedPortStaysLastAcrossRefreshes) {
  TTtyClass Class;
  Class.Publish("ttyUSB0");
  // The by-id folder given here is never created, and a refresh must still work without it.
  TAvailableCommPorts Ports(Class.Root.string(), "/dev", (Class.Root / "by-id").string());
  Ports.Refresh();
  // A second AddPort with a name already listed is ignored, so the path stays /dev/pts/7, as
  // checked at the end.
  Ports.AddPort("Демо", "/dev/pts/7");
  Ports.AddPort("Демо", "/dev/pts/8"); // once only
  Class.Publish("ttyACM0");
  Ports.Refresh();
  // An added port stays after every discovered port, even when a discovered port appears after it
  // was added.
  EXPECT_EQ(Names(Ports), (std::vector<std::string>{"ttyUSB0", "ttyACM0", "Демо"}));
  Class.Withdraw("ttyUSB0");
  Ports.Refresh();
  EXPECT_EQ(Names(Ports), (std::vector<std::string>{"ttyACM0", "Демо"}));
  EXPECT_EQ(Ports.FindByName("Демо")->Path(), "/dev/pts/7");
}

TEST(CommPorts, AnUnreadableClassFolderChangesNothing) {
  TTtyClass Class;
  Class.Publish("ttyUSB0");
  TAvailableCommPorts Ports(Class.Root.string(), "/dev");
  Ports.Refresh();
  // When the class folder can no longer be read, Refresh keeps the previous list instead of
  // emptying it.
  fs::remove_all(Class.Root);
  Ports.Refresh();
  EXPECT_EQ(Names(Ports), std::vector<std::string>{"ttyUSB0"});
}

} // namespace
} // namespace Zelmar::Communication
