#pragma once
// The table of cars for provisioning many units: a CSV file whose header names a column "IMEI"
// and settings (as 'set' takes their names), one row per unit:
//
//   IMEI,PhoneNumber1,ValetCode
//   356938035643809,+79161234567,4321
//
// Comma or semicolon separated (as the header shows), fields quoted as CSV quotes them, UTF-8 (a
// byte order mark is skipped). An empty cell leaves that unit's setting as the template has it.
// The whole table is checked before any unit is touched: a missing or empty IMEI, an IMEI twice,
// a setting name no page has, a row of the wrong width or a text that is not UTF-8 refuse it.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

class TCarsTableError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TCarRow {
  std::string Imei;
  std::size_t Line = 0; // in the file, from 1
  // Setting name and value, in the table's column order; empty cells left out.
  std::vector<std::pair<std::string, std::string>> Values;
};

class TCarsTable {
public:
  TCarsTable() = default;
  // AText is the file's content. AKnown tells whether a setting name exists. Throws
  // TCarsTableError naming the line (and column) at fault.
  static TCarsTable Parse(const std::string& AText,
                          const std::function<bool(const std::string&)>& AKnown);

  const std::vector<TCarRow>& Rows() const { return FRows; }
  // The row of the unit with AImei, or none.
  const TCarRow* Find(const std::string& AImei) const;

private:
  std::vector<TCarRow> FRows;
};

} // namespace Zelmar
