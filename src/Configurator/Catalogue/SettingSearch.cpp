#include "Configurator/Catalogue/SettingSearch.h"
#include "Configurator/Core/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace Zelmar {

namespace {

// AText as code points; a byte that is no UTF-8 stands for itself.
std::u32string Decode(std::string_view AText) {
  std::u32string Result;
  Result.reserve(AText.size());
  for (std::size_t At = 0; At < AText.size();) {
    if (const auto Char = Utf8CharAt(AText, At)) {
      Result += Char->Code;
      At += Char->Length;
    } else {
      Result += static_cast<std::uint8_t>(AText[At++]);
    }
  }
  return Result;
}

bool IsSpace(char32_t ACode) {
  return ACode == ' ' || ACode == '\t' || ACode == '\r' || ACode == '\n';
}
bool IsDigit(char32_t ACode) { return ACode >= '0' && ACode <= '9'; }
bool IsUpper(char32_t ACode) {
  return (ACode >= 'A' && ACode <= 'Z') || (ACode >= 0x0400 && ACode <= 0x042F) || ACode == 0x0490;
}
bool IsLower(char32_t ACode) {
  return (ACode >= 'a' && ACode <= 'z') || (ACode >= 0x0430 && ACode <= 0x045F) || ACode == 0x0491;
}
// Letters and digits make words; everything else (spaces, punctuation, "«") parts them.
bool IsWordCode(char32_t ACode) {
  return IsDigit(ACode) || IsUpper(ACode) || IsLower(ACode) || ACode == '\'' || ACode == 0x2019;
}

std::vector<std::u32string> Words(const std::u32string& AFolded) {
  std::vector<std::u32string> Result;
  std::u32string Word;
  for (const char32_t Code : AFolded + U" ") {
    if (!IsSpace(Code)) {
      Word += Code;
    } else if (!Word.empty()) {
      Result.push_back(std::move(Word));
      Word.clear();
    }
  }
  return Result;
}

bool IsNumber(const std::u32string& AWord) {
  return std::all_of(AWord.begin(), AWord.end(), [](char32_t C) { return IsDigit(C); });
}

// Where AWord occurs in AText from AFrom on, or npos; with AWhole only where it is a word of the
// text on its own (as far as its ends are letters or digits). A number is found only whole: "1"
// is not part of "10".
std::size_t Occurrence(const std::u32string& AText, const std::u32string& AWord, std::size_t AFrom,
                       bool AWhole) {
  const bool Number = IsNumber(AWord);
  for (std::size_t At = AText.find(AWord, AFrom); At != std::u32string::npos;
       At = AText.find(AWord, At + 1)) {
    const std::size_t End = At + AWord.size();
    const bool Started = At == 0 || !IsWordCode(AText[At - 1]);
    const bool Ended = End == AText.size() || !IsWordCode(AText[End]);
    if (Number &&
        !((At == 0 || !IsDigit(AText[At - 1])) && (End == AText.size() || !IsDigit(AText[End]))))
      continue;
    if (AWhole &&
        !((Started || !IsWordCode(AWord.front())) && (Ended || !IsWordCode(AWord.back()))))
      continue;
    return At;
  }
  return std::u32string::npos;
}

bool HoldsAll(const std::u32string& AText, const std::vector<std::u32string>& AWords, bool AWhole) {
  return std::all_of(AWords.begin(), AWords.end(), [&](const std::u32string& AWord) {
    return Occurrence(AText, AWord, 0, AWhole) != std::u32string::npos;
  });
}

bool HoldsInOrder(const std::u32string& AText, const std::vector<std::u32string>& AWords,
                  bool AWhole) {
  std::size_t From = 0;
  for (const std::u32string& Word : AWords) {
    const std::size_t At = Occurrence(AText, Word, From, AWhole);
    if (At == std::u32string::npos) return false;
    From = At + Word.size();
  }
  return true;
}

constexpr std::size_t kTypoLeast = 4; // shorter words would find too much with a typo

// Whether AWord, with at most one typo, begins a word of AText: its edit distance (a change, an
// addition, a leaving out, or two neighbours swapped) to some beginning of that word is 1 at most.
bool BeginsAWordNearly(const std::u32string& AText, const std::u32string& AWord) {
  if (AWord.size() < kTypoLeast || IsNumber(AWord)) return false;
  const std::size_t M = AWord.size();
  std::vector<std::size_t> Before(M + 1), Previous(M + 1), Row(M + 1);
  for (std::size_t Start = 0; Start < AText.size(); ++Start) {
    if (!IsWordCode(AText[Start]) || (Start > 0 && IsWordCode(AText[Start - 1]))) continue;
    // Columns over AWord, rows over the text's word from Start on.
    for (std::size_t I = 0; I <= M; ++I)
      Previous[I] = I;
    if (Previous[M] <= 1) return true;
    for (std::size_t J = Start; J < AText.size() && IsWordCode(AText[J]); ++J) {
      Row[0] = J - Start + 1;
      std::size_t Least = Row[0];
      for (std::size_t I = 1; I <= M; ++I) {
        const std::size_t Changed = AWord[I - 1] == AText[J] ? 0 : 1;
        Row[I] = std::min({Previous[I] + 1, Row[I - 1] + 1, Previous[I - 1] + Changed});
        if (I > 1 && J > Start && AWord[I - 1] == AText[J - 1] && AWord[I - 2] == AText[J])
          Row[I] = std::min(Row[I], Before[I - 2] + 1);
        Least = std::min(Least, Row[I]);
      }
      if (Row[M] <= 1) return true;
      if (Least > 1) break; // only worse from here
      Before.swap(Previous);
      Previous.swap(Row);
    }
  }
  return false;
}

} // namespace

std::string FoldForSearch(std::string_view AText) {
  std::string Result = FoldCase(AText);
  // "ё" is as often written "е". Its lead byte D1 starts a character wherever it stands.
  for (std::size_t At = Result.find("ё"); At != std::string::npos; At = Result.find("ё", At))
    Result.replace(At, std::string_view("ё").size(), "е");
  return Result;
}

bool IsKeyLikeCaption(std::string_view ACaption) {
  const std::u32string Text = Decode(ACaption);
  for (std::size_t At = 1; At < Text.size(); ++At) {
    const char32_t Before = Text[At - 1], Code = Text[At];
    // "ИзвещениеСиреной", "ЗапираниеЦЗпри", "Выход1", "Выход1.Режим"
    if ((IsUpper(Code) && IsLower(Before)) ||
        (IsDigit(Code) && (IsUpper(Before) || IsLower(Before))))
      return true;
    if (Before == '.' && At >= 2 && !IsDigit(Text[At - 2]) && IsWordCode(Text[At - 2]) &&
        (IsUpper(Code) || IsLower(Code)))
      return true;
    // "Извещение Сиреной": a capitalised word after a word; not after a comma or colon, nor an
    // abbreviation ("Режим RFID").
    const bool StartsAWord = At + 1 < Text.size() && IsLower(Text[At + 1]);
    if (IsUpper(Code) && StartsAWord && At >= 2 && Before == ' ' && IsWordCode(Text[At - 2]) &&
        !IsDigit(Text[At - 2]))
      return true;
  }
  return false;
}

std::string CaptionAsWords(std::string_view ACaption) {
  const std::u32string Text = Decode(ACaption);
  std::u32string Spaced;
  for (std::size_t At = 0; At < Text.size(); ++At) {
    const char32_t Code = Text[At];
    const char32_t Before = At > 0 ? Text[At - 1] : U' ';
    const bool Letter = IsUpper(Before) || IsLower(Before);
    const bool Joined = (IsUpper(Code) && IsLower(Before)) || (IsDigit(Code) && Letter) ||
                        // the end of an abbreviation: "ЦЗпри"
                        (IsLower(Code) && IsUpper(Before) && At >= 2 && IsUpper(Text[At - 2]));
    if (Joined) Spaced += U' ';
    if (Code == '.' && At + 1 < Text.size() && (IsUpper(Text[At + 1]) || IsLower(Text[At + 1])) &&
        (Letter || IsDigit(Before))) {
      Spaced += U": ";
      continue;
    }
    Spaced += Code;
  }
  // Words capitalised inside a phrase in small letters; abbreviations stay.
  std::string Result;
  for (std::size_t At = 0; At < Spaced.size(); ++At) {
    char32_t Code = Spaced[At];
    const bool Starts = At > 0 && Spaced[At - 1] == ' ' && !(At >= 2 && Spaced[At - 2] == ':');
    if (Starts && IsUpper(Code) && At + 1 < Spaced.size() && IsLower(Spaced[At + 1]))
      Code = FoldCase(Code);
    AppendUtf8(Result, Code);
  }
  return Result;
}

TSettingIndex::TSettingIndex(const std::vector<TSearchEntry>& AEntries) {
  FEntries.reserve(AEntries.size());
  for (const TSearchEntry& Entry : AEntries) {
    // Texts are kept apart by a line break, so that no word is found across two of them.
    std::string Own = Entry.Name + "\n" + Entry.Caption;
    for (const std::string& Translation : Entry.Translations)
      Own += "\n" + Translation;
    std::string Others;
    for (const std::string& Text : Entry.Texts)
      Others += Text + "\n";
    FEntries.push_back({Decode(FoldForSearch(Own)), Decode(FoldForSearch(Others))});
  }
}

std::vector<std::size_t> TSettingIndex::Find(std::string_view AQuery) const {
  const std::vector<std::u32string> Wanted = Words(Decode(FoldForSearch(AQuery)));
  if (Wanted.empty()) return {};
  std::vector<std::size_t> Tiers[7];
  for (std::size_t I = 0; I < FEntries.size(); ++I) {
    const TFolded& Entry = FEntries[I];
    const std::u32string All = Entry.Own + U"\n" + Entry.Others;
    int Tier = -1;
    if (HoldsInOrder(Entry.Own, Wanted, true))
      Tier = 0;
    else if (HoldsAll(Entry.Own, Wanted, true))
      Tier = 1;
    else if (HoldsInOrder(Entry.Own, Wanted, false))
      Tier = 2;
    else if (HoldsAll(Entry.Own, Wanted, false))
      Tier = 3;
    else if (HoldsAll(All, Wanted, true))
      Tier = 4;
    else if (HoldsAll(All, Wanted, false))
      Tier = 5;
    else if (std::all_of(Wanted.begin(), Wanted.end(), [&All](const std::u32string& AWord) {
               return Occurrence(All, AWord, 0, false) != std::u32string::npos ||
                      BeginsAWordNearly(All, AWord);
             }))
      Tier = 6;
    if (Tier >= 0) Tiers[Tier].push_back(I);
  }
  std::vector<std::size_t> Result;
  for (const std::vector<std::size_t>& Tier : Tiers)
    Result.insert(Result.end(), Tier.begin(), Tier.end());
  return Result;
}

} // namespace Zelmar
