#include "Configurator/Controls/Mask.h"

#include "Configurator/Core/Tr.h"
#include <regex>

namespace Zelmar {

std::size_t CharacterCount(const std::string& AText) {
  std::size_t Count = 0;
  for (unsigned char Byte : AText)
    if ((Byte & 0xC0) != 0x80) // continuation bytes do not start a character
      ++Count;
  return Count;
}

bool MaskAccepts(const std::string& AMask, int AMaxLength, const std::string& AText) {
  if (AText.empty()) return true;
  if (AMaxLength > 0 && CharacterCount(AText) > static_cast<std::size_t>(AMaxLength)) return false;
  return AMask.empty() || std::regex_match(AText, std::regex(AMask, std::regex::ECMAScript));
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
