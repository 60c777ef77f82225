// Settings files: what 'export' writes, 'import' reads back into the same bytes, and what import
// refuses.

#include "Apps/Cli/CliSession.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/JsonOutput.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Catalogue/SettingsFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace Zelmar {
using Cli::TCliSession;
namespace {

namespace fs = std::filesystem;
using TImage = std::vector<std::uint8_t>;

void Enter(THeadlessPages& ASession, const std::vector<TSetting>& AAll, const TSetting& ASetting,
           const std::string& AValue) {
  if (ASetting.Value() == AValue) return; // as import: what is already so is left alone
  if (ASetting.Enabled())
    ASetting.Enter(AValue);
  else
    EnterUnavailable(ASession, AAll, ASetting, AValue);
}

// The settings whose values differ between two exported files, for a message that names them.
std::string DifferingValues(const std::string& AFirst, const std::string& ASecond) {
  const TJson First = TJson::parse(AFirst)["settings"], Second = TJson::parse(ASecond)["settings"];
  std::string Result;
  for (auto Member = First.begin(); Member != First.end(); ++Member)
    if (!Second.contains(Member.key()) || Second[Member.key()] != *Member)
      Result += Member.key() + ": " + Member->dump() + " -> " +
                (Second.contains(Member.key()) ? Second[Member.key()].dump() : "none") + "\n";
  return Result;
}

// The addresses where two images differ, at most a few.
std::string DifferingBytes(const TImage& AFirst, const TImage& ASecond) {
  if (AFirst.size() != ASecond.size()) return "sizes differ";
  std::string Result;
  int Shown = 0;
  for (std::size_t At = 0; At < AFirst.size() && Shown < 8; ++At)
    if (AFirst[At] != ASecond[At]) {
      Result += std::to_string(At) + ": " + std::to_string(AFirst[At]) +
                " != " + std::to_string(ASecond[At]) + "\n";
      ++Shown;
    }
  return Result;
}

class SettingsFile : public testing::Test {
protected:
  void SetUp() override { fs::create_directories(FFolder); }
  void TearDown() override { fs::remove_all(FFolder); }

  // AImage loaded as a file is loaded, repaired as 'check --fix' repairs it, and saved: the bytes
  // saved. What no load repairs and no editor takes (a value outside a track's scale, a damaged
  // output action, a phone number of letters) the user sets anew, here to the
  // factory's value: import refuses such values as 'set' does.
  TImage Repaired(const TImage& AImage) {
    const fs::path File = Written(AImage);
    std::ostringstream Messages;
    TCliSession Probe(Messages), Session(Messages), Factory(Messages);
    Probe.Document.LoadConfig(File.string());
    std::set<std::string> Refused;
    const std::vector<TSetting> Probed = Settings(Probe);
    std::map<std::string, std::string> Loaded;
    for (const TSetting& S : Probed)
      Loaded[S.Name] = S.Value();
    for (const TSetting& S : Probed)
      try {
        if (S.Problem())
          Refused.insert(S.Name);
        else if (S.Enabled())
          S.Enter(S.Value()); // what a user could not reach is no fault of the file
      } catch (const TValueError&) {
        Refused.insert(S.Name);
      }
    // A value that entering another changed breaks a rule between them (a pair out of order).
    for (const TSetting& S : Probed)
      if (S.Value() != Loaded[S.Name]) Refused.insert(S.Name);
    Session.Document.LoadConfig(File.string());
    const std::vector<TSetting> Defaults = Settings(Factory), All = Settings(Session);
    for (const TSetting& S : All)
      if (Refused.count(S.Name)) Enter(Session, All, S, FindSetting(Defaults, S.Name)->Value());
    if (Session.Config.Changed()) Session.Document.Save();
    std::ifstream Saved(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(Saved), {}};
  }
  // AImage in a file of the test's folder.
  fs::path Written(const TImage& AImage) {
    const fs::path File = FFolder / "image.720";
    std::ofstream(File, std::ios::binary)
        .write(reinterpret_cast<const char*>(AImage.data()), std::streamsize(AImage.size()));
    return File;
  }
  std::string Exported(const TImage& AImage) {
    std::ostringstream Messages;
    TCliSession Session(Messages);
    Session.Document.LoadConfig(Written(AImage).string());
    return ExportSettings(Settings(Session));
  }
  // The factory image with AText imported, as 'import' without --base.
  TImage Imported(const std::string& AText, const TImage* ABase = nullptr) {
    std::ostringstream Messages;
    TCliSession Session(Messages);
    if (ABase) Session.Document.LoadConfig(Written(*ABase).string());
    ImportSettings(Session, AText);
    return {Session.Config.Data().begin(), Session.Config.Data().end()};
  }
  static TImage Factory() {
    std::ostringstream Messages;
    const TCliSession Session(Messages);
    return {Session.Config.Data().begin(), Session.Config.Data().end()};
  }

  const fs::path FFolder =
      fs::temp_directory_path() / ("zelmar-settings-file-" + std::to_string(::getpid()));
};

// Bytes that no setting holds (reserved ones, a random image's garbage) are not in the file:
// imported into the factory image they stay the factory's. So an image takes the round trip
// exactly once it holds only what settings hold: the factory image, and a random repaired image
// once imported into the factory's. Imported into itself, any image stays byte for byte.
TEST_F(SettingsFile, ExportThenImportGivesTheSameBytes) {
  std::vector<std::pair<std::string, TImage>> Cases = {{"factory", Factory()}};
  for (unsigned Seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 Random(Seed);
    TImage Image(Factory().size());
    for (std::uint8_t& Byte : Image)
      Byte = static_cast<std::uint8_t>(Random());
    Cases.emplace_back("random, seed " + std::to_string(Seed), Repaired(Image));
  }
  for (const auto& [Name, Image] : Cases) {
    SCOPED_TRACE(Name);
    try {
      const std::string Text = Exported(Image);
      EXPECT_EQ(DifferingBytes(Imported(Text, &Image), Image), "")
          << "import into the image itself";
      const TImage Settled = Imported(Text);
      EXPECT_EQ(DifferingValues(Exported(Settled), Text), "") << "every value survives";
      EXPECT_EQ(DifferingBytes(Imported(Exported(Settled)), Settled), "");
    } catch (const TImportError& E) {
      ADD_FAILURE() << E.what();
    }
  }
}

// Each fault is told with what it is and, for a setting, its name: a script's author finds it.
TEST_F(SettingsFile, ImportRefusesAFaultyFileSayingWhy) {
  const std::string Head = R"({"format": "zelmar720-settings", "version": 1, "settings": )";
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"{\"format\": ", "не JSON"},
      {"\xff\xfe{}", "не JSON"},
      {"[]", "файл не настроек"},
      {R"({"format": "other", "version": 1, "settings": {}})", "файл не настроек"},
      {R"({"format": "zelmar720-settings", "version": 2, "settings": {}})", "версия"},
      {R"({"format": "zelmar720-settings", "version": 1})", "нет объекта \"settings\""},
      {Head + "[]}", "нет объекта \"settings\""},
      {Head + R"({"InputTrigger1": 2.0}})", "InputTrigger1: значение не строка"},
      {Head + R"({"InputTrigger1": 1e400}})", "InputTrigger1: число слишком велико"},
      {R"({"format": "zelmar720-settings", "version": 1e999, "settings": {}})",
       "version: число слишком велико"},
      {Head + R"({"NoSuchSetting": "1"}})", "NoSuchSetting"},
      {Head + R"({"InputDelay1": "99999"}})", "InputDelay1: "},
      {Head + R"({"InputMode1": "Нет такого"}})", "InputMode1: "},
      {Head + R"({"InputDelay1": "5.0", "InputDelay1": "7.0"}})",
       "InputDelay1: настройка названа дважды"},
      {Head + R"({"Speed1Excess": "100", "Speed1Restore": "110"}})", "не удержалось"},
      {Head + R"({"AccelerometerWarning": "10", "AccelerometerAlarm": "5"}})", "не удержалось"},
  };
  for (const auto& [Text, Expected] : Cases) {
    SCOPED_TRACE(Text);
    try {
      Imported(Text);
      ADD_FAILURE() << "imported";
    } catch (const TImportError& E) {
      EXPECT_NE(std::string(E.what()).find(Expected), std::string::npos) << E.what();
    }
  }
}

// A file naming a few settings changes those and nothing else, whatever it is imported into;
// one it names that another keeps unavailable is entered through the choice that enables it.
TEST_F(SettingsFile, APartialFileChangesOnlyWhatItNames) {
  TImage Base = Factory();
  Base[100] ^= 0x5A; // a byte no setting shows stays as the base has it
  const std::string Text = R"({"format": "zelmar720-settings", "version": 1, "settings":
      {"InputTrigger2": "3.5", "InputDelay1": "5.0", "Password": "4321"}})";
  for (const TImage* Into :
       {static_cast<const TImage*>(nullptr), static_cast<const TImage*>(&Base)}) {
    const TImage Start = Into ? *Into : Factory();
    const TImage Result = Imported(Text, Into);
    std::ostringstream Messages;
    TCliSession Before(Messages), After(Messages);
    Before.Document.LoadConfig(Written(Start).string());
    After.Document.LoadConfig(Written(Result).string());
    const std::vector<TSetting> Old = Settings(Before), New = Settings(After);
    std::vector<std::string> Changed;
    for (std::size_t I = 0; I < Old.size(); ++I)
      if (Old[I].Value() != New[I].Value()) Changed.push_back(New[I].Name);
    EXPECT_EQ(Changed, (std::vector<std::string>{"InputDelay1", "InputTrigger2", "Password"}));
    EXPECT_EQ(Result[100], Start[100]);
  }
}

} // namespace
} // namespace Zelmar
