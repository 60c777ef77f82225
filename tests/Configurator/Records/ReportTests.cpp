// The diagnostic bundle: that the configuration in it keeps nothing private and nothing else
// changed, and that the archive holds each part as it was given.

#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Masking.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Pages/FormGeneral.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Report.h"
#include "Configurator/Records/TempFolder.h"
#include "Hardware/Utils/TrafficRing.h"
#include "Support/SettingsImage.h"
#include "Support/ZipEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <system_error>

namespace Zelmar {
namespace {

using TImage = std::vector<std::uint8_t>;

bool Holds(const TImage& AImage, const std::string& ABytes) {
  const TImage Wanted(ABytes.begin(), ABytes.end());
  return std::search(AImage.begin(), AImage.end(), Wanted.begin(), Wanted.end()) != AImage.end();
}

// Settings both images share: texts with digits that are no secret must stay.
const std::vector<std::pair<std::string, std::string>> kShared = {
    {"PasswordRequest", "1"}, {"BalanceRequest", "*102#"}, {"Sms.0", "Тревога 1234"}};

std::vector<std::pair<std::string, std::string>>
Plus(std::vector<std::pair<std::string, std::string>> AValues) {
  AValues.insert(AValues.begin(), kShared.begin(), kShared.end());
  return AValues;
}

const TImage& Private() {
  static const TImage Image = ImageWith(Plus({
      {"PhoneNumber1", "+79161234561"},
      {"PhoneNumber2", "89161234562"},
      {"PhoneNumber3", "+7*916#123,4563"},
      {"PhoneNumber8", "+79161234568"},
      {"Password", "9876"},
      {"ValetCode", "543219876543210"},
      {"Key1", "01-23-45-67-89-AB"},
      {"Key2", "FEDCBA987654"},
      {"Key10", "0A0B0C0D0E0F"},
  }));
  return Image;
}

TEST(Masking, LeavesTheImageAsIfMaskedValuesHadBeenEntered_AndNothingElseChanged) {
  // The same settings entered with the masked values: digits as zeros, keys not registered.
  const TImage Expected = ImageWith(Plus({
      {"PhoneNumber1", "+00000000000"},
      {"PhoneNumber2", "00000000000"},
      {"PhoneNumber3", "+0*000#000,0000"},
      {"PhoneNumber8", "+00000000000"},
      {"Password", "0000"},
      {"ValetCode", "000000000000000"},
  }));

  const TImage Masked = MaskPrivateSettings(Private());

  EXPECT_TRUE(Masked == Expected) << "a byte outside the private settings changed, or one of "
                                     "them was masked otherwise";
  for (const std::string Secret :
       {"9161234", "9876", "54321987", "\x01\x23\x45", "\xFE\xDC\xBA", "\x0A\x0B\x0C"}) {
    EXPECT_TRUE(Holds(Private(), Secret)) << "the test's own image lacks " << Secret;
    EXPECT_FALSE(Holds(Masked, Secret)) << Secret;
  }
  EXPECT_TRUE(MaskPrivateSettings(Masked) == Masked);
  // A load takes it as it is: the masked values keep to their fields' rules.
  for (const TCorrection& Correction : FindCorrections(Masked))
    EXPECT_FALSE(Correction.Changes()) << Describe(Correction);
}

TEST(Masking, ReachesPastTheTerminatingZero_WhereAUnitMayHaveLeftAnOlderNumber) {
  TImage Image = ImageWith({});
  THeadlessPages Pages; // where the first phone number lies, as the page has it
  const TAddress Phone =
      Pages.Configurator.GetForm<TFormGeneral>().FНомераТелефонов->Phones()[0]->FNumber->Address();
  const std::string Stored("+7916\0"
                           "1234567",
                           13);
  std::copy(Stored.begin(), Stored.end(), Image.begin() + Phone);

  const TImage Masked = MaskPrivateSettings(Image);

  EXPECT_EQ(std::string(Masked.begin() + Phone, Masked.begin() + Phone + 13), std::string("+0000\0"
                                                                                          "0000000",
                                                                                          13));
  EXPECT_THROW(MaskPrivateSettings(TImage(8191)), std::invalid_argument);
}

void Write(const std::filesystem::path& APath, const std::string& AText) {
  std::ofstream(APath, std::ios::binary) << AText;
}

class Report : public testing::Test {
protected:
  TTempFolder Folder;
  std::string Path(const char* AName) const { return (Folder.Path() / AName).string(); }
};

TEST_F(Report, HoldsEachPartAsGiven_WithTheConfigurationMasked) {
  Write(Path("zelmar720.log"), "2026-12-13 10:00:00.000 the trace\r\n");
  Write(Path("journal.log"), "Z720J1\t2026-12-13T10:00:00Z\t123\t1.0\tread\tok\t\t\n");
  TTrafficRing Ring;
  const std::uint8_t Request[] = {0x7E, 0x01, 0x02}, Answer[] = {0x7E, 0x81, 0xC4};
  Ring.Record(tdSent, 1, Request, sizeof Request);
  Ring.Record(tdReceived, 1, Answer, sizeof Answer);
  const std::string Traffic = FormatTraffic(Ring.Snapshot());
  const TReportInputs Inputs{"Конфигуратор Zelmar720\nВерсия: 1.00\n", Path("zelmar720.log"),
                             Traffic, Path("journal.log"), Private()};

  TDiagnosticReport(Inputs).Save(Path("report.zip"));

  struct stat Status {};
  ASSERT_EQ(::stat(Path("report.zip").c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0600u);
  const auto Entries = Testing::ZipEntries(Path("report.zip"));
  std::vector<std::string> Names;
  for (const auto& Entry : Entries)
    Names.push_back(Entry.first);
  EXPECT_EQ(Names,
            (std::vector<std::string>{"configuration.720", "configuration.txt", "journal.log",
                                      "trace.log", "traffic.txt", "version.txt"}));
  EXPECT_EQ(Entries.at("version.txt"), Inputs.Version) << "nothing missing to note";
  EXPECT_EQ(Entries.at("trace.log"), "2026-12-13 10:00:00.000 the trace\r\n");
  EXPECT_EQ(Entries.at("journal.log"),
            "Z720J2\t2026-12-13T10:00:00Z\t123\t1.0\tread\tok\t\t\t\t\n");
  EXPECT_EQ(Entries.at("traffic.txt"), Traffic);
  const TImage Stored(Entries.at("configuration.720").begin(),
                      Entries.at("configuration.720").end());
  EXPECT_TRUE(Stored == MaskPrivateSettings(Private()));
  const std::string& Shown = Entries.at("configuration.txt");
  EXPECT_NE(Shown.find("PhoneNumber1 = +00000000000  «"), std::string::npos);
  EXPECT_NE(Shown.find("BalanceRequest = *102#  «"), std::string::npos);
  EXPECT_EQ(Shown.find("9161234"), std::string::npos);
}

TEST_F(Report, NotesWhatIsMissing_AndIsRefusedWhereItCannotBeWritten) {
  const TReportInputs Inputs{"Версия: 1.00\n", Path("no.log"), "", Path("no-journal.log"),
                             std::nullopt};
  const TDiagnosticReport Bundle(Inputs);

  Bundle.Save(Path("report.zip"));
  const auto Entries = Testing::ZipEntries(Path("report.zip"));
  EXPECT_EQ(Entries.size(), 2u);
  EXPECT_EQ(Entries.at("traffic.txt"), "");
  EXPECT_EQ(Entries.at("version.txt"), "Версия: 1.00\n"
                                       "Журнал трассировки " +
                                           Path("no.log") +
                                           ": нет\n"
                                           "Обмен с устройством: не записан\n"
                                           "Журнал работ " +
                                           Path("no-journal.log") +
                                           ": нет\n"
                                           "Конфигурация: не включена\n");

  try {
    Bundle.Save(Path("missing/report.zip"));
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const std::system_error& E) {
    EXPECT_EQ(E.code(), std::errc::no_such_file_or_directory);
  }
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

// The journal may hold what support must not see: a fob's code, and, in lines written before
// messages were kept apart from their values, a value a page refused (a phone number, a VALET
// code, a key code). The bundle masks them again; the rest of each message still reads.
TEST_F(Report, TheJournalCarriesNoPrivateValue_AndLeavesOutTornLines) {
  const std::string Old = "Z720J1\t2026-12-13T10:00:00Z\t123\t1.0\t";
  const struct {
    std::string Line;    // as the user's journal holds it
    std::string Bundled; // its message as the bundle shows it
  } Cases[] = {
      {Old + "read\tok\tПрочитано 8 КБ\t\n", "Прочитано 8 КБ"},
      {Old + "key\tok\t0A1B2C3D4E5F\t\n", "000000000000"},
      {Old + "key\tfailed\tНет ответа\t\n", "Нет ответа"},
      {Old + "write\tfailed\tPhoneNumber1: \"+7 916 765-43-21\" не принят: ...\t\n",
       "PhoneNumber1: \"+0 000 000-00-00\" не принят: ..."},
      {Old + "write\tfailed\tValetCode: \"2x22\" не принят\t\n", "ValetCode: \"0x00\" не принят"},
      {Old + "write\tfailed\tKey3: \"0a-1b-2c-3d-4e-5f\" не принят\t\n",
       "Key3: \"00-00-00-00-00-00\" не принят"},
      {"Z720J2\t2026-12-13T10:00:00Z\t123\t1.0\twrite\tfailed\t\t\tProvisioning\t%1: не "
       "принят\tPhoneNumber1\n",
       "PhoneNumber1: не принят"},
  };
  std::string Kept;
  for (const auto& Case : Cases)
    Kept += Case.Line;
  Kept += "Z720J1\tне запись\n";
  Kept += "Z720J1\t2026-12-13T10:03:00Z\t123\t1.0\tkey\tok\tFEDC"; // torn
  Write(Path("journal.log"), Kept);
  const TReportInputs Inputs{"Версия: 1.00\n", Path("no.log"), "traffic\n", Path("journal.log"),
                             std::nullopt};

  TDiagnosticReport(Inputs).Save(Path("report.zip"));

  const auto Entries = Testing::ZipEntries(Path("report.zip"));
  Write(Path("bundled.log"), Entries.at("journal.log"));
  const TJournalContent Bundled = TJobJournal(Path("bundled.log")).Read();
  EXPECT_EQ(Bundled.Skipped, 0u);
  ASSERT_EQ(Bundled.Records.size(), std::size(Cases));
  for (std::size_t I = 0; I < std::size(Cases); ++I)
    EXPECT_EQ(ShownMessage(Bundled.Records[I].Message), Cases[I].Bundled) << Cases[I].Line;
  EXPECT_NE(
      Entries.at("version.txt")
          .find("Журнал работ " + Path("journal.log") + ": пропущено повреждённых строк: 2\n"),
      std::string::npos)
      << Entries.at("version.txt");
  std::ifstream File(Path("journal.log"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(File), {}), Kept) << "the user's own";
}

TEST_F(Report, TrafficIsKeptForTheNextRun_ToItsOwnerOnly) {
  const std::string Where = Path("data/Zelmar720/traffic.txt");
  SaveTraffic("first\n", Where);
  SaveTraffic("second\n", Where);

  std::ifstream File(Where);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(File), {}), "second\n");
  struct stat Status {};
  ASSERT_EQ(::stat(Where.c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(Path("data").c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0700u);
}

} // namespace
} // namespace Zelmar
