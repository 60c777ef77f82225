// libFuzzer harness for 'show --json': whatever bytes the settings' texts hold, the output is
// valid JSON without a raw control character, and well-formed texts read back unchanged.
//
//   show-json-fuzz [corpus folder] -max_total_time=60

#include "Configurator/Catalogue/JsonOutput.h"
#include "Configurator/Core/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Zelmar;

namespace {

// A strict reader of the JSON the tool writes (objects, arrays, strings, true, false, null): it
// validates as it goes and collects the strings' decoded values.
class TJsonReader {
public:
  // Only a reference to AText is kept, so the text must outlive the reader.
  explicit TJsonReader(const std::string& AText) : FText(AText) {}

  // False when the text is not one valid JSON value with nothing after it but white space.
  bool Read() {
    // Value skips leading white space itself. Anything after the value other than white space
    // makes Read false.
    if (!Value()) return false;
    Space();
    return FPos == FText.size();
  }
  const std::vector<std::string>& Strings() const { return FStrings; }

private:
  const std::string& FText;
  std::size_t FPos = 0;
  std::vector<std::string> FStrings;

  // Past the end it returns 0, so no test against a real character can match there.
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
  // The tool writes no numbers, so any other first character, digits included, fails here.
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
  // Entered on the opening bracket. A comma followed by the close fails because Value cannot start
  // with it. Object keys are decoded by String, so they land in FStrings too, in order with the
  // values.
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
  // Exactly four digits, most significant first: "00e9" gives 0xE9. A short escape fails because
  // Peek's 0 is no digit.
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
      // The escape letter's position in Simple picks its character in Meaning: 'n' is at 5, and
      // Meaning[5] is a newline. E != 0 rejects a backslash at the end of the text.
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
        AppendUtf8(Decoded, Code);
        continue;
      }
      // Unescaped bytes must form well-formed UTF-8, and each character is copied as its original
      // bytes.
      const auto Char = Utf8CharAt(FText, FPos);
      if (!Char) return false;
      // Valid JSON, yet a terminal would act on it: the tool escapes these.
      if (Char->Code == 0x7F || (Char->Code >= 0x80 && Char->Code <= 0x9F)) return false;
      Decoded.append(FText, FPos, Char->Length);
      FPos += Char->Length;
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
  // At most eight settings are built, each from whatever bytes remain, so short inputs still give
  // complete JSON.
  while (Input.remaining_bytes() > 0 && Settings.size() < 8) {
    TShownSetting S;
    for (std::string* Field : {&S.Page, &S.Name, &S.Caption, &S.Value, &S.Unit})
      *Field = Input.ConsumeRandomLengthString(64);
    S.Enabled = Input.ConsumeBool();
    if (Input.ConsumeBool()) S.Problem = Input.ConsumeRandomLengthString(64);
    // Texts expects each key followed by its string value. "enabled" is followed by no string, and
    // "problem" is followed by one only when a problem was set, so an absent problem must be
    // written as a non-string.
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
  // The outer object's single key comes before every setting's texts.
  std::vector<std::string> Expected = {"settings"};
  Expected.insert(Expected.end(), Texts.begin(), Texts.end());
  const std::vector<std::string>& Read = Reader.Strings();
  if (Read.size() != Expected.size()) std::abort();
  // Texts that are not valid UTF-8 may be rewritten by the tool. For them only the count and the
  // validity of the output are checked.
  for (std::size_t i = 0; i < Read.size(); ++i)
    if (IsValidUtf8(Expected[i]) && Read[i] != Expected[i]) {
      std::fprintf(stderr, "text %zu reads back changed\n", i);
      std::abort();
    }
  return 0;
}
