#include "Configurator/Settings/SettingSearch.h"

#include <algorithm>
#include <cstdint>

namespace Zelmar {

namespace {

// The code point of a two-byte UTF-8 sequence at AText[AAt], or 0 when there is none.
char32_t TwoByteCode(std::string_view AText, std::size_t AAt) {
  if (AAt + 1 >= AText.size()) return 0;
  const auto Lead = static_cast<std::uint8_t>(AText[AAt]);
  const auto Trail = static_cast<std::uint8_t>(AText[AAt + 1]);
  if ((Lead & 0xE0) != 0xC0 || (Trail & 0xC0) != 0x80) return 0;
  return static_cast<char32_t>(((Lead & 0x1F) << 6) | (Trail & 0x3F));
}

void AppendTwoByte(std::string& AText, char32_t ACode) {
  AText += static_cast<char>(0xC0 | (ACode >> 6));
  AText += static_cast<char>(0x80 | (ACode & 0x3F));
}

// Cyrillic capitals to small letters, "ё" (and "Ё") to "е"; other code points unchanged.
char32_t FoldCyrillic(char32_t ACode) {
  if (ACode >= 0x0410 && ACode <= 0x042F)
    ACode += 0x20; // А..Я
  else if (ACode >= 0x0400 && ACode <= 0x040F)
    ACode += 0x50;                     // Ѐ..Џ: Ё, Є, І, Ї, Ў
  if (ACode == 0x0451) ACode = 0x0435; // ё
  return ACode;
}

std::vector<std::string> Words(const std::string& AFolded) {
  std::vector<std::string> Result;
  std::size_t At = 0;
  while (At < AFolded.size()) {
    const std::size_t Begin = AFolded.find_first_not_of(" \t\r\n", At);
    if (Begin == std::string::npos) break;
    std::size_t End = AFolded.find_first_of(" \t\r\n", Begin);
    if (End == std::string::npos) End = AFolded.size();
    Result.push_back(AFolded.substr(Begin, End - Begin));
    At = End;
  }
  return Result;
}

bool IsDigit(char AChar) { return AChar >= '0' && AChar <= '9'; }

// Where AWord occurs in AText from AFrom on, or npos. A number is found only whole: "1" is not
// part of "10".
std::size_t Occurrence(const std::string& AText, const std::string& AWord, std::size_t AFrom) {
  const bool Number = std::all_of(AWord.begin(), AWord.end(), IsDigit);
  for (std::size_t At = AText.find(AWord, AFrom); At != std::string::npos;
       At = AText.find(AWord, At + 1)) {
    const std::size_t End = At + AWord.size();
    if (!Number ||
        ((At == 0 || !IsDigit(AText[At - 1])) && (End == AText.size() || !IsDigit(AText[End]))))
      return At;
  }
  return std::string::npos;
}

bool HoldsAll(const std::string& AText, const std::vector<std::string>& AWords) {
  return std::all_of(AWords.begin(), AWords.end(), [&](const std::string& AWord) {
    return Occurrence(AText, AWord, 0) != std::string::npos;
  });
}

bool HoldsInOrder(const std::string& AText, const std::vector<std::string>& AWords) {
  std::size_t From = 0;
  for (const std::string& Word : AWords) {
    const std::size_t At = Occurrence(AText, Word, From);
    if (At == std::string::npos) return false;
    From = At + Word.size();
  }
  return true;
}

} // namespace

std::string FoldForSearch(std::string_view AText) {
  std::string Result;
  Result.reserve(AText.size());
  for (std::size_t At = 0; At < AText.size();) {
    const char Byte = AText[At];
    if (Byte >= 'A' && Byte <= 'Z') {
      Result += static_cast<char>(Byte - 'A' + 'a');
      ++At;
    } else if (const char32_t Code = TwoByteCode(AText, At)) {
      AppendTwoByte(Result, FoldCyrillic(Code));
      At += 2;
    } else {
      Result += Byte;
      ++At;
    }
  }
  return Result;
}

TSettingIndex::TSettingIndex(const std::vector<TSearchEntry>& AEntries) {
  FEntries.reserve(AEntries.size());
  for (const TSearchEntry& Entry : AEntries) {
    // Texts are kept apart by a line break, so that no word is found across two of them.
    TFolded Folded{FoldForSearch(Entry.Name + "\n" + Entry.Caption), {}};
    for (const std::string& Text : Entry.Texts)
      Folded.Others += FoldForSearch(Text) + "\n";
    FEntries.push_back(std::move(Folded));
  }
}

std::vector<std::size_t> TSettingIndex::Find(std::string_view AQuery) const {
  const std::vector<std::string> Wanted = Words(FoldForSearch(AQuery));
  // By how well they match: the words in their order in the name or caption, in another order
  // there, or only with the further texts.
  std::vector<std::size_t> Tiers[3];
  if (Wanted.empty()) return {};
  for (std::size_t I = 0; I < FEntries.size(); ++I) {
    const TFolded& Entry = FEntries[I];
    if (HoldsInOrder(Entry.Own, Wanted))
      Tiers[0].push_back(I);
    else if (HoldsAll(Entry.Own, Wanted))
      Tiers[1].push_back(I);
    else if (HoldsAll(Entry.Own + "\n" + Entry.Others, Wanted))
      Tiers[2].push_back(I);
  }
  std::vector<std::size_t> Result;
  for (const std::vector<std::size_t>& Tier : Tiers)
    Result.insert(Result.end(), Tier.begin(), Tier.end());
  return Result;
}

} // namespace Zelmar
