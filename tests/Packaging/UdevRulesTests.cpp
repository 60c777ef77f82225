// The serial adapters' udev rule, read as udev reads it: which ports it opens to the user at the
// seat and hides from ModemManager, and where it shortens the FTDI latency timer.

#include "UdevRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Zelmar::Test {
namespace {

struct TAdapter {
  const char* Vendor;
  const char* Product;
  const char* Driver;
};

// The adapters the unit is used with.
const TAdapter kAdapters[] = {
    {"0403", "6001", "ftdi_sio"}, {"0403", "6010", "ftdi_sio"}, {"0403", "6011", "ftdi_sio"},
    {"0403", "6014", "ftdi_sio"}, {"0403", "6015", "ftdi_sio"}, {"1a86", "7523", "ch341"},
    {"1a86", "5523", "ch341"},    {"1a86", "7522", "ch341"},    {"10c4", "ea60", "cp210x"},
    {"10c4", "ea70", "cp210x"},   {"10c4", "ea71", "cp210x"},   {"067b", "2303", "pl2303"},
    {"067b", "23a3", "pl2303"},   {"067b", "23c3", "pl2303"},   {"067b", "23d3", "pl2303"},
};

// Other USB serial devices: same vendors' other products, an Arduino, a USB modem.
const TAdapter kOthers[] = {
    {"0403", "6002", "ftdi_sio"}, {"1a86", "55d4", "ch341"}, {"10c4", "8a2a", "cp210x"},
    {"067b", "2304", "pl2303"},   {"2341", "0043", ""},      {"12d1", "1506", "option"},
};

std::vector<TUdevRule> Rules() {
  std::ifstream File(ZELMAR_UDEV_RULES);
  std::stringstream Text;
  Text << File.rdbuf();
  EXPECT_TRUE(File.good()) << ZELMAR_UDEV_RULES;
  return ParseUdevRules(Text.str());
}

// The tty device of the adapter's port, or the usb-serial device it hangs on.
TUdevEvent PortEvent(const TAdapter& AAdapter, const std::string& AAction) {
  return {AAction,
          "tty",
          "ttyUSB0",
          "",
          {{"idVendor", AAdapter.Vendor}, {"idProduct", AAdapter.Product}}};
}
TUdevEvent SerialEvent(const TAdapter& AAdapter, const std::string& AAction) {
  return {AAction,
          "usb-serial",
          "ttyUSB0",
          AAdapter.Driver,
          {{"idVendor", AAdapter.Vendor}, {"idProduct", AAdapter.Product}}};
}

std::string Name(const TAdapter& AAdapter) {
  return std::string(AAdapter.Vendor) + ":" + AAdapter.Product;
}

TEST(UdevRules, EveryLineReadsAndEveryJumpHasItsLabel) {
  const auto Read = Rules();
  ASSERT_FALSE(Read.empty());
  EXPECT_NO_THROW(ApplyUdevRules(Read, PortEvent(kAdapters[0], "add")));
}

TEST(UdevRules, AdaptersPortsAreTheSeatUsersAndHiddenFromModemManager) {
  const auto Read = Rules();
  for (const TAdapter& Adapter : kAdapters) {
    for (const char* Action : {"add", "change"}) {
      TUdevOutcome Outcome = ApplyUdevRules(Read, PortEvent(Adapter, Action));
      EXPECT_TRUE(Outcome.Tags.contains("uaccess")) << Name(Adapter) << " " << Action;
      EXPECT_EQ(Outcome.Environment["ID_MM_DEVICE_IGNORE"], "1") << Name(Adapter) << " " << Action;
      EXPECT_TRUE(Outcome.Attributes.empty()) << Name(Adapter) << " " << Action;
    }
  }
}

TEST(UdevRules, OtherDevicesAndRemovalsAreLeftAlone) {
  const auto Read = Rules();
  for (const TAdapter& Other : kOthers) {
    for (const TUdevEvent& Event : {PortEvent(Other, "add"), SerialEvent(Other, "bind")}) {
      const TUdevOutcome Outcome = ApplyUdevRules(Read, Event);
      EXPECT_TRUE(Outcome.Tags.empty() && Outcome.Environment.empty() && Outcome.Attributes.empty())
          << Name(Other) << " " << Event.Subsystem;
    }
  }
  const TUdevOutcome Removed = ApplyUdevRules(Read, PortEvent(kAdapters[0], "remove"));
  EXPECT_TRUE(Removed.Tags.empty() && Removed.Environment.empty());
}

TEST(UdevRules, FtdiLatencyTimerIsOneMillisecondOnceTheDriverIsBound) {
  const auto Read = Rules();
  for (const TAdapter& Adapter : kAdapters) {
    const bool Ftdi = std::string(Adapter.Driver) == "ftdi_sio";
    for (const char* Action : {"add", "bind"}) {
      TUdevOutcome Outcome = ApplyUdevRules(Read, SerialEvent(Adapter, Action));
      EXPECT_EQ(Outcome.Attributes.contains("latency_timer"), Ftdi)
          << Name(Adapter) << " " << Action;
      if (Ftdi) {
        EXPECT_EQ(Outcome.Attributes["latency_timer"], "1") << Name(Adapter);
      }
    }
    // Before ftdi_sio has bound, the port has no timer to write.
    TUdevEvent Unbound = SerialEvent(Adapter, "add");
    Unbound.Driver.clear();
    EXPECT_TRUE(ApplyUdevRules(Read, Unbound).Attributes.empty()) << Name(Adapter);
  }
}

} // namespace
} // namespace Zelmar::Test
