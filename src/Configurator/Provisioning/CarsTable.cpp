/*
 * Parses the text of a cars table into rows and checks all of it before returning, so any fault
 * throws TCarsTableError and no table results. Parse drops a UTF-8 byte order mark, refuses text
 * that is not UTF-8, picks the separator from the first line and has Records split the text into
 * records that remember their starting line. It then checks the header's names and each row's
 * width, IMEI and uniqueness. Find looks a row up by IMEI among the parsed rows.
 */
#include "Configurator/Provisioning/CarsTable.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Core/Utf8.h"

#include <algorithm>

namespace Zelmar {

namespace {

// Strips spaces and tabs from both ends; a field of blanks only becomes empty.
std::string Trimmed(const std::string& AText) {
  const auto Begin = AText.find_first_not_of(" \t");
  if (Begin == std::string::npos) return {};
  return AText.substr(Begin, AText.find_last_not_of(" \t") - Begin + 1);
}

struct TRecord {
  // The file line the record starts on, from 1, even when a quoted field runs over several lines.
  std::size_t Line;
  std::vector<std::string> Fields;
};

// The records of a CSV text; a quoted field may hold separators, doubled quotes and line breaks.
std::vector<TRecord> Records(const std::string& AText, char ASeparator) {
  std::vector<TRecord> Result;
  std::size_t Line = 1;
  std::size_t At = 0;
  while (At < AText.size()) {
    TRecord Record{Line, {}};
    std::string Field;
    // Quoted: inside quotes now. WasQuoted: the field opened with a quote, so it is kept untrimmed
    // and a later quote cannot open quoting again.
    bool Quoted = false, WasQuoted = false;
    for (;;) {
      if (At >= AText.size()) {
        if (Quoted)
          throw TCarsTableError(Args(Tr("Provisioning", "строка %1: кавычка не закрыта"),
                                     {std::to_string(Record.Line)}));
        Record.Fields.push_back(WasQuoted ? Field : Trimmed(Field));
        break;
      }
      const char C = AText[At++];
      if (Quoted) {
        // Inside quotes a doubled quote stands for one, so "a""b" gives a"b.
        if (C == '"' && At < AText.size() && AText[At] == '"') {
          Field += '"';
          ++At;
        } else if (C == '"') {
          Quoted = false;
        } else {
          // A line break inside quotes stays in the field but still counts, so later records get
          // their true line.
          if (C == '\n') ++Line;
          Field += C;
        }
      } else if (C == '"' && Trimmed(Field).empty() && !WasQuoted) {
        Field.clear();
        Quoted = WasQuoted = true;
      } else if (C == ASeparator) {
        Record.Fields.push_back(WasQuoted ? Field : Trimmed(Field));
        Field.clear();
        WasQuoted = false;
      } else if (C == '\n' || C == '\r') {
        // A CR LF pair is one line break; a lone CR or LF ends the record as well.
        if (C == '\r' && At < AText.size() && AText[At] == '\n') ++At;
        ++Line;
        Record.Fields.push_back(WasQuoted ? Field : Trimmed(Field));
        break;
      } else {
        Field += C;
      }
    }
    // Blank lines, and a spreadsheet's empty rows (";;"), hold nothing.
    if (std::any_of(Record.Fields.begin(), Record.Fields.end(),
                    [](const std::string& AField) { return !AField.empty(); }))
      Result.push_back(Record);
  }
  return Result;
}

} // namespace

TCarsTable TCarsTable::Parse(const std::string& AText,
                             const std::function<bool(const std::string&)>& AKnown) {
  // Only a byte order mark at the very start is dropped; the byte position reported below counts
  // from after it.
  std::string Text = AText.rfind("\xEF\xBB\xBF", 0) == 0 ? AText.substr(3) : AText;
  if (const auto Bad = InvalidUtf8At(Text))
    throw TCarsTableError(
        Args(Tr("Provisioning", "таблица не в UTF-8 (байт %1)"), {std::to_string(*Bad + 1)}));
  // The separator is a semicolon only when the first line has more semicolons than commas, quoted
  // text included; a tie, or neither, gives a comma: IMEI;A,B gives a comma.
  const std::string FirstLine = Text.substr(0, Text.find('\n'));
  const char Separator = std::count(FirstLine.begin(), FirstLine.end(), ';') >
                                 std::count(FirstLine.begin(), FirstLine.end(), ',')
                             ? ';'
                             : ',';
  const std::vector<TRecord> All = Records(Text, Separator);
  if (All.empty()) throw TCarsTableError(Tr("Provisioning", "таблица пуста"));
  std::vector<std::string> Header = All[0].Fields;
  // Header names are matched exactly after trimming, so only the exact text IMEI names that
  // column.
  const auto ImeiColumn = std::find(Header.begin(), Header.end(), "IMEI");
  if (ImeiColumn == Header.end())
    throw TCarsTableError(Tr("Provisioning", "строка 1: нет столбца IMEI"));
  for (std::size_t Column = 0; Column < Header.size(); ++Column) {
    const std::string& Name = Header[Column];
    const std::string Where =
        Args(Tr("Provisioning", "строка 1, столбец %1: "), {std::to_string(Column + 1)});
    if (Name.empty()) {
      // A spreadsheet's separator after the last column names nothing and holds nothing.
      const bool Unused = std::all_of(All.begin() + 1, All.end(), [&](const TRecord& ARecord) {
        return Column >= ARecord.Fields.size() || ARecord.Fields[Column].empty();
      });
      // An unnamed column passes only as the last one and only when no data row has a value there;
      // with no data rows the check holds trivially.
      if (Column + 1 == Header.size() && Unused) continue;
      throw TCarsTableError(Where + Tr("Provisioning", "нет имени"));
    }
    if (std::find(Header.begin(), Header.begin() + static_cast<std::ptrdiff_t>(Column), Name) !=
        Header.begin() + static_cast<std::ptrdiff_t>(Column))
      throw TCarsTableError(Where + Args(Tr("Provisioning", "столбец «%1» повторяется"), {Name}));
    if (Name != "IMEI" && !AKnown(Name))
      throw TCarsTableError(Where +
                            Args(Tr("Provisioning", "настройки «%1» нет (см. show)"), {Name}));
  }
  TCarsTable Table;
  std::map<std::string, std::size_t> Seen; // IMEI -> line
  for (std::size_t I = 1; I < All.size(); ++I) {
    const TRecord& Record = All[I];
    const std::string Where =
        Args(Tr("Provisioning", "строка %1: "), {std::to_string(Record.Line)});
    // A row may lack the unnamed last column altogether: with the header IMEI;Code; (three fields)
    // the row 1;2 (two fields) passes.
    const bool LastUnnamed = Header.back().empty() && Record.Fields.size() + 1 == Header.size();
    if (Record.Fields.size() != Header.size() && !LastUnnamed)
      throw TCarsTableError(
          Where + Args(Tr("Provisioning", "%1 полей вместо %2"),
                       {std::to_string(Record.Fields.size()), std::to_string(Header.size())}));
    TCarRow Row;
    Row.Line = Record.Line;
    // Looping over the row's own fields, a row short of the unnamed column never indexes past its
    // end.
    for (std::size_t Column = 0; Column < Record.Fields.size(); ++Column) {
      if (Header[Column].empty()) continue; // the unused last column
      if (Header[Column] == "IMEI") {
        Row.Imei = Record.Fields[Column];
      } else if (!Record.Fields[Column].empty()) {
        Row.Values.emplace_back(Header[Column], Record.Fields[Column]);
      }
    }
    if (Row.Imei.empty()) throw TCarsTableError(Where + Tr("Provisioning", "IMEI не указан"));
    if (!std::all_of(Row.Imei.begin(), Row.Imei.end(), [](char C) { return C >= '0' && C <= '9'; }))
      throw TCarsTableError(Where + Args(Tr("Provisioning", "IMEI «%1» не из цифр"), {Row.Imei}));
    // Seen keeps the line of each IMEI's first row, for the message naming it.
    if (const auto [At, New] = Seen.emplace(Row.Imei, Record.Line); !New)
      throw TCarsTableError(Where + Args(Tr("Provisioning", "IMEI %1 уже был в строке %2"),
                                         {Row.Imei, std::to_string(At->second)}));
    Table.FRows.push_back(std::move(Row));
  }
  return Table;
}

const TCarRow* TCarsTable::Find(const std::string& AImei) const {
  const auto Found = std::find_if(FRows.begin(), FRows.end(),
                                  [&](const TCarRow& ARow) { return ARow.Imei == AImei; });
  // A linear search; Parse has made IMEIs unique, so at most one row matches.
  return Found == FRows.end() ? nullptr : &*Found;
}

} // namespace Zelmar
