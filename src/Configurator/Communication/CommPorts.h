#pragma once
// The serial ports the system publishes, as the user picks them: TAvailableCommPorts keeps one
// TCommPort per port across refreshes (new ports appended, vanished ones removed), named as the
// user knows them (ttyUSB0) and opened by path (/dev/ttyUSB0). A port handed out stays valid
// after a refresh dropped it (shared ownership).
//
// Linux publishes them in sysfs: every /sys/class/tty entry with a device behind it, except
// ttyS ports whose UART type is 0 (the kernel lists those whether or not the hardware exists).
// A USB adapter is described by what its USB device folder says of it (ids, maker, product,
// serial number), found by walking up from the port's device folder.

#include <memory>
#include <string>
#include <vector>

namespace Zelmar::Communication {

// A USB adapter as sysfs describes it; all empty for a port on the board.
struct TPortAdapter {
  std::string VendorId;  // "0403"
  std::string ProductId; // "6001"
  std::string Manufacturer;
  std::string Product;
  std::string Serial;

  bool Usb() const { return !VendorId.empty(); }
  // "FTDI FT232R USB UART (A10K3ZQ1)", "USB 1a86:7523"; empty when not a USB adapter.
  std::string Description() const;
};

// The adapter behind the tty ATtyFolder (/sys/class/tty/NAME) as published, if a USB one.
TPortAdapter AdapterOf(const std::string& ATtyFolder);

class TCommPort {
public:
  // AStableName: the name of the stable link APath is, empty when it is the device node.
  TCommPort(std::string AName, std::string APath, int AIndex, TPortAdapter AAdapter = {},
            std::string AStableName = {});

  // A number that stays with the port while it is published (1 for the first one found).
  int Index() const { return FIndex; }
  const std::string& Name() const { return FName; }
  // The path that opens it.
  const std::string& Path() const { return FPath; }
  const TPortAdapter& Adapter() const { return FAdapter; }
  // Its /dev/serial/by-id name ("usb-FTDI_FT232R_USB_UART_A10K3ZQ1-if00-port0"), or empty.
  const std::string& StableName() const { return FStableName; }
  // As the user picks it: "FTDI FT232R USB UART (A10K3ZQ1) — ttyUSB0", or just the name.
  std::string Label() const;

private:
  int FIndex;
  std::string FName;
  std::string FPath;
  TPortAdapter FAdapter;
  std::string FStableName;
};

using TCommPortRef = std::shared_ptr<const TCommPort>;

class TAvailableCommPorts {
public:
  // AClassRoot: where the tty class is published; ADeviceRoot: where the device nodes are;
  // AByIdRoot: the stable links to them, where the system keeps some (a port that has one is
  // opened through it, so that it is the same adapter after a re-plug).
  explicit TAvailableCommPorts(std::string AClassRoot = "/sys/class/tty",
                               std::string ADeviceRoot = "/dev",
                               std::string AByIdRoot = "/dev/serial/by-id");

  // Appends the ports published since (in name order), removes those no longer published. A
  // class folder that cannot be read leaves the list as it was.
  void Refresh();
  int Count() const { return static_cast<int>(FPorts.size()); }
  // Throws std::out_of_range outside 0..Count-1.
  TCommPortRef Items(int AIndex) const { return FPorts.at(static_cast<std::size_t>(AIndex)); }
  // A port the system does not publish, such as the stand-in unit's pseudo-terminal: listed
  // under AName after the published ones and kept across refreshes.
  void AddPort(const std::string& AName, const std::string& APath);
  // The port named exactly so (case-sensitive), by its name or its stable name, or none.
  TCommPortRef FindByName(const std::string& AName) const;

private:
  std::vector<std::string> Published() const;
  // The name of the stable link to the port AName, or empty.
  std::string StableNameOf(const std::string& AName) const;

  std::string FClassRoot;
  std::string FDeviceRoot;
  std::string FByIdRoot;
  std::vector<TCommPortRef> FPorts;
  std::vector<TCommPortRef> FAdded;
  int FLastIndex = 0;
};

} // namespace Zelmar::Communication
