#pragma once
// What loading an image would change: the settings a refresh of the pages corrects (stored value
// -> corrected value), and those stored outside their scale, which no refresh corrects. The
// window tells the user of them after a load and refuses to send an image to the unit that a
// load would correct; the command line's check lists them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar {

struct TCorrection {
  std::string Page;
  std::string Name;
  std::string Caption;
  std::string Unit;
  bool Secret = false;
  std::string Stored;
  // Equal to Stored when the setting is only outside its scale.
  std::string Corrected;
  std::optional<std::string> Problem;

  bool Changes() const { return Stored != Corrected; }
};

// In page order. AImage holds at least the configuration's 8192 bytes.
std::vector<TCorrection> FindCorrections(const std::vector<std::uint8_t>& AImage);

// One line: "Page: Name «Caption»: stored -> corrected" with units, or the stored value and the
// problem; secrets as "****".
std::string Describe(const TCorrection& ACorrection);

// The lines of the corrections that change a value, or of all of them, one per line.
std::string DescribeAll(const std::vector<TCorrection>& ACorrections, bool AOnlyChanges);

} // namespace Zelmar
