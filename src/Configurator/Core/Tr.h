#pragma once
// The program's texts in the chosen language, for the libraries that do not use Qt. A text is
// written in Russian at its place of use; AContext groups the texts for the translators.

#include <initializer_list>
#include <span>
#include <string>

namespace Zelmar {

// The translation of AText, or AText itself when there is none.
std::string Tr(const char* AContext, const char* AText);
// The same for a text that is kept as data and only shown translated (a caption, an item).
std::string Tr(const char* AContext, const std::string& AText);

// A text the pages put into a control or a setting's caption (context kCaptionsContext). Many are
// put together at run time: a numbered one ("Вход 3") is translated without its number, one made
// of parts ("Выход 1: условие движения", "Режим.Немедленный") part by part.
std::string TrCaption(const std::string& AText);

// Marks a text in a table for the translation tools; it is translated where it is shown.
constexpr const char* TrNoop(const char* /*AContext*/, const char* AText) { return AText; }

// ATemplate with %1, %2 ... replaced by AArguments, so that a translation may reorder them.
std::string Args(const std::string& ATemplate, std::initializer_list<std::string> AArguments);
// The same for arguments kept as data (a journal's message).
std::string Args(const std::string& ATemplate, std::span<const std::string> AArguments);

// The context of the texts shown in the controls of the pages (captions, items, units) and of
// the hints.
inline constexpr const char* kCaptionsContext = "Captions";
inline constexpr const char* kHintsContext = "Hints";

} // namespace Zelmar
