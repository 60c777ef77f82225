#pragma once
// What the settings sheet says, the one- or two-page document a workshop hands the customer and
// files for itself: who set the unit up and when, which unit, every setting that differs from the
// factory image, the key slots in use and the customer's phone numbers. Built from an image in the
// chosen language, ready to lay out; the access password, the VALET code and the key codes never
// get into it in the clear, so no layout can show them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zelmar {

struct TSheetOptions {
  std::string Workshop;   // none when empty
  std::string Technician; // none when empty
  std::string Date;       // as it is to read, e.g. "2026-12-14"
  // The unit's identity when the image came from one.
  std::optional<std::string> Imei;
  std::optional<std::string> Firmware;
  // The phone numbers but their last two digits hidden, for a sheet that leaves the workshop.
  bool MaskPhones = false;
};

// A line of the sheet: a caption with its value and unit (an empty value: the caption says all).
struct TSheetRow {
  std::string Caption;
  std::string Value;
  std::string Unit = {};
};

// Rows under a title of their own: a page of the configuration.
struct TSheetGroup {
  std::string Title;
  std::vector<TSheetRow> Rows;
};

struct TSheetSection {
  std::string Title;
  std::vector<TSheetGroup> Groups;
  // Said instead when there are no groups ("every setting as the factory set it").
  std::string Empty;
};

struct TSheet {
  std::string Title;
  std::vector<TSheetRow> Facts; // workshop, technician, date, IMEI, firmware
  std::vector<TSheetSection> Sections;
};

// The sheet of AImage (at least 8192 bytes), taken as a load takes it, with the texts in the
// chosen language.
TSheet MakeSheet(std::span<const std::uint8_t> AImage, const TSheetOptions& AOptions);

// A phone number as a masked sheet shows it: every digit but the last two as "•", the signs
// ("+", "*", "#", ",") kept, so the customer still knows the number.
std::string MaskedPhoneNumber(const std::string& ANumber);

} // namespace Zelmar
