// libFuzzer harness for 'show --json': whatever bytes the settings' texts hold, the output is
// valid JSON without a raw control character, and well-formed texts read back unchanged.
//
//   show-json-fuzz [corpus folder] -max_total_time=60

#include "Configurator/Catalogue/JsonOutput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Zelmar;

namespace {

// The length of the well-formed UTF-8 sequence at AText[APos] (its value in ACode), or 0.
std::size_t Utf8At(const std::string& AText, std::size_t APos, char32_t& ACode) {
  const auto C = std::uint8_t(AText[APos]);
  const std::size_t Size = C < 0x80             ? 1
                           : (C & 0xE0) == 0xC0 ? 2
                           : (C & 0xF0) == 0xE0 ? 3
                           : (C & 0xF8) == 0xF0 ? 4
                                                : 0;
  if (Size == 0 || APos + Size > AText.size()) return 0;
  ACode = Size == 1 ? C : C & (0xFF >> (Size + 1));
  for (std::size_t i = 1; i < Size; ++i) {
    const auto Next = std::uint8_t(AText[APos + i]);
    if ((Next & 0xC0) != 0x80) return 0;
    ACode = ACode << 6 | (Next & 0x3F);
  }
  const char32_t Min[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ACode < Min[Size] || ACode > 0x10FFFF || (ACode >= 0xD800 && ACode <= 0xDFFF)) return 0;
  return Size;
}

bool WellFormed(const std::string& AText) {
  char32_t Code = 0;
  for (std::size_t Pos = 0; Pos < AText.size();) {
    const std::size_t Size = Utf8At(AText, Pos, Code);
    if (Size == 0) return false;
    Pos += Size;
  }
  return true;
}

// A strict reader of the JSON the tool writes (objects, arrays, strings, true, false, null): it
// validates as it goes and collects the strings' decoded values.
class TJsonReader {
public:
  explicit TJsonReader(const std::string& AText) : FText(AText) {}

  // False when the text is not one valid JSON value with nothing after it but white space.
  bool Read() {
    if (!Value()) return false;
    Space();
    return FPos == FText.size();
  }
  const std::vector<std::string>& Strings() const { return FStrings; }

private:
  const std::string& FText;
  std::size_t FPos = 0;
  std::vector<std::string> FStrings;

  std::uint8_t Peek() const { return FPos < FText.size() ? std::uint8_t(FText[FPos]) : 0; }
  void Space() {
    while (Peek() == ' ' || Peek() == '\n' || Peek() == '\t' || Peek() == '\r')
      ++FPos;
  }
  bool Literal(const char* AWord) {
    const std::string Word = AWord;
    if (FText.compare(FPos, Word.size(), Word) != 0) return false;
    FPos += Word.size();
    return true;
  }
  bool Value() {
    Space();
    switch (Peek()) {
    case '{':
      return Sequence('}', true);
    case '[':
      return Sequence(']', false);
    case '"':
      return String();
    default:
      return Literal("true") || Literal("false") || Literal("null");
    }
  }
  bool Sequence(char AClose, bool AObject) {
    ++FPos;
    Space();
    if (Peek() == AClose) return ++FPos, true;
    for (;;) {
      if (AObject) {
        Space();
        if (Peek() != '"' || !String()) return false;
        Space();
        if (Peek() != ':') return false;
        ++FPos;
      }
      if (!Value()) return false;
      Space();
      if (Peek() == AClose) return ++FPos, true;
      if (Peek() != ',') return false;
      ++FPos;
    }
  }
  static void Append(std::string& AText, char32_t ACode) {
    if (ACode < 0x80) {
      AText += char(ACode);
    } else if (ACode < 0x800) {
      AText += char(0xC0 | ACode >> 6), AText += char(0x80 | (ACode & 0x3F));
    } else if (ACode < 0x10000) {
      AText += char(0xE0 | ACode >> 12), AText += char(0x80 | (ACode >> 6 & 0x3F));
      AText += char(0x80 | (ACode & 0x3F));
    } else {
      AText += char(0xF0 | ACode >> 18), AText += char(0x80 | (ACode >> 12 & 0x3F));
      AText += char(0x80 | (ACode >> 6 & 0x3F)), AText += char(0x80 | (ACode & 0x3F));
    }
  }
  bool Hex4(char32_t& ACode) {
    ACode = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t C = Peek();
      const int Digit = C >= '0' && C <= '9'   ? C - '0'
                        : C >= 'a' && C <= 'f' ? C - 'a' + 10
                        : C >= 'A' && C <= 'F' ? C - 'A' + 10
                                               : -1;
      if (Digit < 0) return false;
      ACode = ACode << 4 | char32_t(Digit);
      ++FPos;
    }
    return true;
  }
  bool String() {
    ++FPos;
    std::string Decoded;
    for (;;) {
      if (FPos >= FText.size()) return false;
      const std::uint8_t C = Peek();
      if (C == '"') break;
      if (C < 0x20) return false;
      if (C == '\\') {
        ++FPos;
        const std::uint8_t E = Peek();
        ++FPos;
        const std::string Simple = "\"\\/bfnrt", Meaning = "\"\\/\b\f\n\r\t";
        if (const auto At = Simple.find(char(E)); E != 0 && At != std::string::npos) {
          Decoded += Meaning[At];
          continue;
        }
        char32_t Code = 0;
        if (E != 'u' || !Hex4(Code)) return false;
        if (Code >= 0xD800 && Code <= 0xDBFF) {
          char32_t Low = 0;
          if (!Literal("\\u") || !Hex4(Low) || Low < 0xDC00 || Low > 0xDFFF) return false;
          Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
        } else if (Code >= 0xDC00 && Code <= 0xDFFF) {
          return false;
        }
        Append(Decoded, Code);
        continue;
      }
      char32_t Code = 0;
      const std::size_t Size = Utf8At(FText, FPos, Code);
      if (Size == 0) return false;
      // Valid JSON, yet a terminal would act on it: the tool escapes these.
      if (Code == 0x7F || (Code >= 0x80 && Code <= 0x9F)) return false;
      Decoded.append(FText, FPos, Size);
      FPos += Size;
    }
    ++FPos;
    FStrings.push_back(std::move(Decoded));
    return true;
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  FuzzedDataProvider Input(AData, ASize);
  std::vector<TShownSetting> Settings;
  std::vector<std::string> Texts; // in the order the output holds them
  while (Input.remaining_bytes() > 0 && Settings.size() < 8) {
    TShownSetting S;
    for (std::string* Field : {&S.Page, &S.Name, &S.Caption, &S.Value, &S.Unit})
      *Field = Input.ConsumeRandomLengthString(64);
    S.Enabled = Input.ConsumeBool();
    if (Input.ConsumeBool()) S.Problem = Input.ConsumeRandomLengthString(64);
    Texts.insert(Texts.end(), {"page", S.Page, "name", S.Name, "caption", S.Caption, "value",
                               S.Value, "unit", S.Unit, "enabled", "problem"});
    if (S.Problem) Texts.push_back(*S.Problem);
    Settings.push_back(std::move(S));
  }
  const std::string Json = JsonSettings(Settings);
  TJsonReader Reader(Json);
  if (!Reader.Read()) {
    std::fprintf(stderr, "not valid JSON:\n%s\n", Json.c_str());
    std::abort();
  }
  std::vector<std::string> Expected = {"settings"};
  Expected.insert(Expected.end(), Texts.begin(), Texts.end());
  const std::vector<std::string>& Read = Reader.Strings();
  if (Read.size() != Expected.size()) std::abort();
  for (std::size_t i = 0; i < Read.size(); ++i)
    if (WellFormed(Expected[i]) && Read[i] != Expected[i]) {
      std::fprintf(stderr, "text %zu reads back changed\n", i);
      std::abort();
    }
  return 0;
}
