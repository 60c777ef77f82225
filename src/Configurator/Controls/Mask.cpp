#include "Configurator/Controls/Mask.h"

#include "Configurator/Core/Tr.h"

#include <map>
#include <mutex>
#include <regex>

namespace Zelmar {

std::size_t CharacterCount(const std::string& AText) {
  std::size_t Count = 0;
  for (unsigned char Byte : AText)
    if ((Byte & 0xC0) != 0x80) // continuation bytes do not start a character
      ++Count;
  return Count;
}

namespace {

// Each mask compiled once. Under a lock: the pages of several units are at work at once, and the
// standard library's compiler fills a character cache that two threads must not fill together.
const std::regex& Compiled(const std::string& AMask) {
  static std::mutex Guard;
  static std::map<std::string, std::regex> Masks; // never erased: a reference stays valid
  std::lock_guard Lock(Guard);
  auto Found = Masks.find(AMask);
  if (Found == Masks.end())
    Found = Masks.emplace(AMask, std::regex(AMask, std::regex::ECMAScript)).first;
  return Found->second;
}

} // namespace

bool MaskAccepts(const std::string& AMask, int AMaxLength, const std::string& AText) {
  if (AText.empty()) return true;
  if (AMaxLength > 0 && CharacterCount(AText) > static_cast<std::size_t>(AMaxLength)) return false;
  return AMask.empty() || std::regex_match(AText, Compiled(AMask));
}

std::string MaskRefusal(const IMaskEdit& AEdit, const std::string& AText) {
  if (MaskAccepts(AEdit.Mask(), AEdit.MaxLength(), AText)) return {};
  const int MaxLength = AEdit.MaxLength();
  if (MaxLength > 0 && CharacterCount(AText) > static_cast<std::size_t>(MaxLength))
    return Args(Tr("Values", "длиннее %1 символов"), {std::to_string(MaxLength)});
  return AEdit.MaskDescription().empty() ? Tr("Values", "недопустимые символы")
                                         : AEdit.MaskDescription();
}

} // namespace Zelmar
