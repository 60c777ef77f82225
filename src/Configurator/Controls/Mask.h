#pragma once
// The acceptance rule of a mask edit, shared by every implementation so that they accept and
// reject the same texts, and tell the same reasons.

#include "Configurator/Controls/Controls.h"

#include <string>

namespace Zelmar {

// Number of characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& AText);

// True when AText may stand in a mask edit: empty, or within AMaxLength characters (0: no
// limit) and wholly matching the regular expression AMask (empty: anything).
bool MaskAccepts(const std::string& AMask, int AMaxLength, const std::string& AText);

// Why AEdit may not take AText, for the user: too long, or the edit's mask description (else
// "недопустимые символы"); empty when it may.
std::string MaskRefusal(const IMaskEdit& AEdit, const std::string& AText);

} // namespace Zelmar
