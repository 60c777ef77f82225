/*
 * Keeps a list of shared TCommPort objects for the serial ports published under a tty class
 * folder. Refresh takes the current names from Published, which sorts them naturally and leaves
 * out entries without a device and ttyS entries whose UART type is 0. It creates a port for each
 * name FindByName does not know, with its by-id link from StableNameOf and its USB adapter from
 * AdapterOf, then drops the published ports that vanished. Ports from AddPort are also kept in
 * FAdded, so they survive every refresh and always end up last. Indices come from FLastIndex and
 * are never reused.
 */
#include "Configurator/Communication/CommPorts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Zelmar::Communication {

namespace {

namespace fs = std::filesystem;

// ttyUSB2 before ttyUSB10: runs of digits compare as numbers.
bool NaturalLess(const std::string& A, const std::string& B) {
  std::size_t I = 0, J = 0;
  while (I < A.size() && J < B.size()) {
    if (std::isdigit(static_cast<unsigned char>(A[I])) &&
        std::isdigit(static_cast<unsigned char>(B[J]))) {
      std::size_t EndA = I, EndB = J;
      while (EndA < A.size() && std::isdigit(static_cast<unsigned char>(A[EndA])))
        ++EndA;
      while (EndB < B.size() && std::isdigit(static_cast<unsigned char>(B[EndB])))
        ++EndB;
      const std::string NumberA = A.substr(I, EndA - I), NumberB = B.substr(J, EndB - J);
      // A longer digit run is the larger number, so "2" sorts before "10"; runs of equal length
      // compare as text, which matches numeric order. A leading zero also makes a run longer, so
      // "01" sorts after "2".
      if (NumberA.size() != NumberB.size()) return NumberA.size() < NumberB.size();
      if (NumberA != NumberB) return NumberA < NumberB;
      I = EndA;
      J = EndB;
    } else {
      if (A[I] != B[J]) return A[I] < B[J];
      ++I;
      ++J;
    }
  }
  // Here one string has run out. The one with fewer characters left sorts first, and equal strings
  // give false.
  return A.size() - I < B.size() - J;
}

// An 8250-family port without hardware reports UART type 0.
bool HasUart(const fs::path& AEntry) {
  std::ifstream Type(AEntry / "type");
  int Value = 0;
  // A missing or unreadable type file fails the extraction and counts as no UART.
  return Type >> Value && Value != 0;
}

// The first line of a sysfs attribute, or empty.
std::string Attribute(const fs::path& AFile) {
  std::ifstream File(AFile);
  std::string Line;
  // A missing file leaves Line empty; trailing whitespace, such as a carriage return, is cut.
  std::getline(File, Line);
  while (!Line.empty() && std::isspace(static_cast<unsigned char>(Line.back())))
    Line.pop_back();
  return Line;
}

} // namespace

std::string TPortAdapter::Description() const {
  if (!Usb()) return {};
  // When the product already contains the maker's name, the product is used alone. An empty maker
  // is found in any product, so the product is also used alone then.
  std::string Text = Manufacturer;
  // Many a product names its maker already ("FTDI FT232R", "Prolific USB-Serial").
  if (!Product.empty() && Product.find(Manufacturer) == std::string::npos)
    Text += (Text.empty() ? "" : " ") + Product;
  else if (!Product.empty())
    Text = Product;
  if (Text.empty()) Text = "USB " + VendorId + ":" + ProductId;
  if (!Serial.empty()) Text += " (" + Serial + ")";
  return Text;
}

TPortAdapter AdapterOf(const std::string& ATtyFolder) {
  std::error_code Error;
  // Resolves the device link to its real folder; a tty without one, or any error, gives an empty
  // adapter.
  fs::path Folder = fs::canonical(fs::path(ATtyFolder) / "device", Error);
  if (Error) return {};
  // The tty's device is the USB interface (ttyACM) or a port below it (ttyUSB): the USB
  // device is a few folders up.
  for (int Up = 0; Up < 4 && Folder.has_relative_path(); ++Up, Folder = Folder.parent_path()) {
    // Checks the resolved folder and at most three of its parents, stopping early at the root. The
    // first folder that holds both id files is taken as the USB device.
    if (!fs::exists(Folder / "idVendor", Error) || !fs::exists(Folder / "idProduct", Error))
      continue;
    return {Attribute(Folder / "idVendor"), Attribute(Folder / "idProduct"),
            Attribute(Folder / "manufacturer"), Attribute(Folder / "product"),
            Attribute(Folder / "serial")};
  }
  return {};
}

TCommPort::TCommPort(std::string AName, std::string APath, int AIndex, TPortAdapter AAdapter,
                     std::string AStableName)
    : FIndex(AIndex), FName(std::move(AName)), FPath(std::move(APath)),
      FAdapter(std::move(AAdapter)), FStableName(std::move(AStableName)) {}

std::string TCommPort::Label() const {
  const std::string Description = FAdapter.Description();
  return Description.empty() ? FName : Description + " — " + FName;
}

TAvailableCommPorts::TAvailableCommPorts(std::string AClassRoot, std::string ADeviceRoot,
                                         std::string AByIdRoot)
    : FClassRoot(std::move(AClassRoot)), FDeviceRoot(std::move(ADeviceRoot)),
      FByIdRoot(std::move(AByIdRoot)) {}

std::string TAvailableCommPorts::StableNameOf(const std::string& AName) const {
  std::error_code Error;
  // A missing by-id folder or any read error ends the search with an empty name, so the port is
  // then opened through its device node. Link targets are compared by file name only:
  // ../../ttyUSB0 matches ttyUSB0.
  for (fs::directory_iterator Link(FByIdRoot, Error), End; !Error && Link != End;
       Link.increment(Error))
    if (Link->is_symlink(Error) && fs::read_symlink(Link->path(), Error).filename() == AName)
      return Link->path().filename().string();
  return {};
}

std::vector<std::string> TAvailableCommPorts::Published() const {
  std::vector<std::string> Names;
  std::error_code Error;
  for (fs::directory_iterator Entry(FClassRoot, Error), End; !Error && Entry != End;
       Entry.increment(Error)) {
    const std::string Name = Entry->path().filename().string();
    // An error from this check also ends the scan, so the listing throws below.
    if (!fs::exists(Entry->path() / "device", Error)) continue; // a virtual terminal
    if (Name.rfind("ttyS", 0) == 0 && !HasUart(Entry->path())) continue;
    Names.push_back(Name);
  }
  if (Error) throw fs::filesystem_error("cannot read the serial ports", FClassRoot, Error);
  std::sort(Names.begin(), Names.end(), NaturalLess);
  return Names;
}

void TAvailableCommPorts::Refresh() {
  std::vector<std::string> Names;
  try {
    Names = Published();
  } catch (const fs::filesystem_error&) {
    return; // nothing known is changed
  }
  for (const std::string& Name : Names)
    if (!FindByName(Name)) {
      const std::string Stable = StableNameOf(Name);
      // The path is the by-id link when there is one, else ADeviceRoot/NAME.
      FPorts.push_back(std::make_shared<TCommPort>(
          Name, Stable.empty() ? FDeviceRoot + "/" + Name : FByIdRoot + "/" + Stable, ++FLastIndex,
          AdapterOf(FClassRoot + "/" + Name), Stable));
    }
  // Added ports are never dropped. A published port goes once its name is no longer listed, though
  // callers that hold it keep it alive.
  std::erase_if(FPorts, [&](const TCommPortRef& APort) {
    const bool Added = std::find(FAdded.begin(), FAdded.end(), APort) != FAdded.end();
    return !Added && std::find(Names.begin(), Names.end(), APort->Name()) == Names.end();
  });
  // The added ports stay last, whatever the system published since.
  std::stable_partition(FPorts.begin(), FPorts.end(), [&](const TCommPortRef& APort) {
    return std::find(FAdded.begin(), FAdded.end(), APort) == FAdded.end();
  });
}

void TAvailableCommPorts::AddPort(const std::string& AName, const std::string& APath) {
  if (FindByName(AName)) return;
  FAdded.push_back(std::make_shared<TCommPort>(AName, APath, ++FLastIndex));
  FPorts.push_back(FAdded.back());
}

TCommPortRef TAvailableCommPorts::FindByName(const std::string& AName) const {
  const auto Found = std::find_if(FPorts.begin(), FPorts.end(), [&](const TCommPortRef& APort) {
    // An empty AName never matches a stable name, so a port without a by-id link cannot be found
    // through one.
    return APort->Name() == AName || (!AName.empty() && APort->StableName() == AName);
  });
  return Found == FPorts.end() ? nullptr : *Found;
}

} // namespace Zelmar::Communication
