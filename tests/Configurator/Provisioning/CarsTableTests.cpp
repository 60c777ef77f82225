// The table of cars: what it takes, and every fault it refuses before a unit is touched.

#include "Configurator/Provisioning/CarsTable.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

bool Known(const std::string& AName) { return AName == "PhoneNumber1" || AName == "ValetCode"; }

TEST(CarsTable, RowsByImeiWithTheirValues) {
  // Parse copes with escaped bytes before the header, CRLF line ends, a blank line and a quoted
  // phone cell. It must still find PhoneNumber1 as the first column and give exactly two rows.
  const TCarsTable Table = TCarsTable::Parse("\xEF\xBB\xBFPhoneNumber1;IMEI;ValetCode\r\n"
                                             "+79161234567;356938035643809;4321\r\n"
                                             "\r\n"
                                             "\"+7900\";356938035643810;\r\n",
                                             Known);
  ASSERT_EQ(Table.Rows().size(), 2u);
  const TCarRow* First = Table.Find("356938035643809");
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->Line, 2u);
  using TValues = std::vector<std::pair<std::string, std::string>>;
  // Values holds only the setting columns, in header order; the IMEI column is the row's key and
  // not a value.
  EXPECT_EQ(First->Values, (TValues{{"PhoneNumber1", "+79161234567"}, {"ValetCode", "4321"}}));
  EXPECT_EQ(Table.Find("356938035643810")->Values, (TValues{{"PhoneNumber1", "+7900"}}))
      << "an empty cell leaves the template's value";
  // An IMEI missing from the table gives nullptr rather than an error.
  EXPECT_EQ(Table.Find("1"), nullptr);
  const TCarsTable Quoted =
      TCarsTable::Parse("IMEI,Sms\n1,\"a, \"\"b\"\"\nc\"\n", [](auto&) { return true; });
  EXPECT_EQ(Quoted.Find("1")->Values.front().second, "a, \"b\"\nc");
}

TEST(CarsTable, FaultsAreRefusedNamingWhere) {
  // Byte numbers count from 1. The header and its line end take 15 bytes, and the 1 and the comma
  // take two more, so the first refused byte is byte 18.
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"", "таблица пуста"},
      {"PhoneNumber1\n+7900\n", "строка 1: нет столбца IMEI"},
      {"IMEI,Nothing\n1,2\n", "строка 1, столбец 2: настройки «Nothing» нет"},
      {"IMEI,ValetCode,ValetCode\n1,2,3\n", "столбец 3: столбец «ValetCode» повторяется"},
      {"IMEI,ValetCode\n1,2\n,3\n", "строка 3: IMEI не указан"},
      {"IMEI,ValetCode\n1,2\n2,3\n1,4\n", "строка 4: IMEI 1 уже был в строке 2"},
      {"IMEI,ValetCode\n1x,2\n", "строка 2: IMEI «1x» не из цифр"},
      {"IMEI,ValetCode\n1,2,3\n", "строка 2: 3 полей вместо 2"},
      {"IMEI,ValetCode\n1,\"2\n", "строка 2: кавычка не закрыта"},
      {"IMEI,ValetCode\n1,\xC0\xC1\n", "таблица не в UTF-8 (байт 18)"},
      {"IMEI,ValetCode\n1,\xD0\n", "таблица не в UTF-8"},
  };
  // Each text must throw TCarsTableError. what() only has to contain the expected fragment, so a
  // case can match just its row or column part.
  for (const auto& [Text, Expected] : Cases) {
    SCOPED_TRACE(Text);
    try {
      TCarsTable::Parse(Text, Known);
      ADD_FAILURE() << "taken";
    } catch (const TCarsTableError& E) {
      EXPECT_NE(std::string(E.what()).find(Expected), std::string::npos) << E.what();
    }
  }
}

} // namespace
} // namespace Zelmar
