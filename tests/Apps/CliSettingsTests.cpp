// The command line's settings over the pages: what setting a value stores (the window's bytes for
// the same input), what it refuses, and, over every setting with random values, that whatever
// `set` saves passes `check` and reads back in `show`.

#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/Failures.h"
#include "Common/Check.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Extended/EditorsTrack.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Settings.h"
#include "Support/EditorFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

extern char** environ;

namespace Zelmar::Cli {
namespace {

using Testing::TBytes;
namespace fs = std::filesystem;

const std::string kCli = ZELMAR_CLI;

// A session as the tool makes one: the factory configuration, the pages on headless controls.
class TToolSession {
public:
  TToolSession() : Session(Messages), All(Settings(Session)) {}

  const TSetting& Setting(const std::string& AName) const {
    const TSetting* Found = FindSetting(All, AName);
    if (!Found) throw std::invalid_argument("no setting " + AName);
    return *Found;
  }
  // As `set` enters one assignment.
  void Set(const std::string& AName, const std::string& AValue) {
    const TSetting& Found = Setting(AName);
    if (!Found.Enabled()) throw TValueError("настройка сейчас недоступна");
    Found.Enter(AValue);
  }
  // Bytes as a loaded file holds them, then the refresh that follows loading.
  void Load(TAddress AAddress, const TBytes& ABytes) {
    Testing::LoadBytes(Session.Config, AAddress, ABytes);
    Session.Configurator.Update();
  }
  TBytes Bytes(TAddress AAddress, std::size_t ACount) const {
    return Testing::ImageBytes(Session.Config, AAddress, ACount);
  }

  std::ostringstream Messages;
  TCliSession Session;
  std::vector<TSetting> All;
};

class CliSettings : public testing::Test {
protected:
  TToolSession Tool;
};

TEST_F(CliSettings, MovementConditionThatNoRowShowsIsReplaced) {
  // Bits 0..2 of output 2's byte hold 0..7, the grid rows only 1..3; bits 3..5 are the mode
  // (0 "Универсальный", 5 "Блокировка").
  const struct {
    std::uint8_t Stored;
    const char* Wanted;
    std::uint8_t Result;
  } Cases[] = {
      {0x04, "нет", 0x00},
      {0x07, "0", 0x00},
      {0x2E, "нет", 0x28},
      {0x05, "Сработка в движении разово", 0x02},
      {0x06, "Сработка при каждом движении", 0x03},
      {0x03, "нет", 0x00},
      {0x01, "Сработка при каждом движении", 0x03},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << int{Case.Stored} << " -> " << Case.Wanted);
    Tool.Load(5032, {Case.Stored});
    EXPECT_NO_THROW(Tool.Set("OutputCondition.2", Case.Wanted));
    EXPECT_EQ(Tool.Bytes(5032, 1), TBytes{Case.Result});
  }
}

TEST_F(CliSettings, TrackAskedForTheEndItRestsAtStoresIt) {
  // Stored values outside the scale leave the track at its end; asking for that end stores it
  // as moving there would, order rule of a pair included.
  const struct {
    const char* Name;
    TAddress Address;
    TBytes Stored;
    const char* Wanted;
    TBytes Result;
  } Cases[] = {
      {"SpeakerLevel", 4878, {0}, "0", {70}}, // shown -35
      {"MicrophoneLevel", 4877, {63}, "15", {15}},
      {"AccelerometerWarning", 4994, {255, 255}, "15", {60, 255}}, // shown 63, 63
      {"AccelerometerAlarm", 4994, {255, 255}, "15", {60, 60}},    // drags the warning along
      {"SimHeaterHalfPower", 5010, {40, 40}, "-32", {32, 40}},     // shown -40, -40
  };
  Tool.Set("SimHeaterOn", "да");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Tool.Load(Case.Address, Case.Stored);
    const TSetting& Setting = Tool.Setting(Case.Name);
    ASSERT_TRUE(Setting.Problem()) << "the stored value lies outside the scale";
    Tool.Set(Case.Name, Case.Wanted);
    EXPECT_EQ(Tool.Bytes(Case.Address, Case.Result.size()), Case.Result);
    EXPECT_EQ(Setting.Value(), Case.Wanted);
    EXPECT_FALSE(Setting.Problem());
  }
}

TEST_F(CliSettings, CentralLockingActionsAreSettingsOfTheKeysPage) {
  const struct {
    const char* Name;
    TAddress Address;
    const char* Caption;
  } Actions[] = {
      {"UnlockOutputSettings", TFormAccessCodes::kUnlockOutput, "ОтпираниеЦЗ Выход"},
      {"LockOutputSettings", TFormAccessCodes::kLockOutput, "ЗапираниеЦЗ Выход"},
  };
  for (const auto& Action : Actions) {
    SCOPED_TRACE(Action.Name);
    const TSetting& Setting = Tool.Setting(Action.Name);
    EXPECT_EQ(Setting.Page, "Ключи и постановки");
    EXPECT_EQ(Setting.Caption, Action.Caption);
    EXPECT_EQ(Setting.Value(), "< 1.0 >") << "the factory one-second pulse";
    Tool.Set(Action.Name, "0.5 >");
    EXPECT_EQ(Tool.Bytes(Action.Address, 8), (TBytes{0x07, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Setting.Value(), "0.5 >");

    // A damaged control byte is no refresh's business: listed, and mended by setting the action.
    Tool.Load(Action.Address, {0x0B});
    EXPECT_TRUE(Setting.Problem());
    Tool.Set(Action.Name, "<");
    EXPECT_EQ(Tool.Bytes(Action.Address, 1), TBytes{0x03});
    EXPECT_FALSE(Setting.Problem());
  }
  EXPECT_EQ(Tool.Session.Controls.DialogsShown(kOutputDialog), 4) << "each through its dialog";
}

// What a person at the output action dialog does for an action: steps the type button to the
// type and types the values into the edits that the type enables.
struct TDialogInput {
  TOutputType Type;
  double Delay = 0, Pulse = 0, Pause = 0;
  int Count = 0;
};

bool FillDialog(THeadlessControls& ADialog, const TDialogInput& AInput) {
  auto& Type = ADialog.Get<THeadlessPushButton>("Type");
  for (int Clicks = 0; Clicks < 5 && Type.Caption() != TOutputAccessor::Symbol(AInput.Type);
       ++Clicks)
    Type.UserClick();
  auto TypeInto = [&](const char* AName, double AValue) {
    auto& Edit = ADialog.Get<THeadlessSpinEdit>(AName);
    if (Edit.Enabled()) Edit.SetValue(AValue);
  };
  TypeInto("TurnOnDelay", AInput.Delay);
  TypeInto("PulseTime", AInput.Pulse);
  TypeInto("FrontTime", AInput.Pause);
  TypeInto("PulseCount", AInput.Count);
  return true;
}

TEST_F(CliSettings, ActionStoresWhatTheDialogStoresForTheSameText) {
  const TBytes Starts[] = {
      {0x00, 0, 0, 0, 0, 0, 0, 0},       // none
      {0x00, 10, 0, 70, 0, 5, 0, 3},     // none, times kept from an earlier action
      {0x03, 20, 0, 0, 0, 0, 0, 0},      // "<" after 2 s
      {0x01, 0, 0, 70, 0, 5, 0, 1},      // a pulse with a pause and one pulse
      {0x01, 0, 0, 70, 0, 0, 0, 3},      // a pulse with a count but no pause
      {0x01, 10, 0, 15, 0, 5, 0, 3},     // a series
      {0x05, 0, 0, 20, 0, 0, 0, 0},      // signal code 2 with a pulse
      {0x0F, 1, 0, 2, 0, 3, 0, 4},       // damaged control byte
      {0x07, 0x10, 0x27, 0, 0, 0, 0, 0}, // ">" after 1000 s
  };
  const struct {
    const char* Text;
    TDialogInput Input;
  } Texts[] = {
      {"...", {otNone}},
      {"<", {otPositive}},
      {"1.5 >", {otNegative, 1.5}},
      {"< 7.0 >", {otPulse, 0, 7.0}},
      {"2.0 < 0.5 >", {otPulse, 2.0, 0.5}},
      {"< 1.5 > x 3 пауза 0.5", {otMultiPulse, 0, 1.5, 0.5, 3}},
      {"0.3 < 0.2 > x 255 пауза 6553.5", {otMultiPulse, 0.3, 0.2, 6553.5, 255}},
  };
  const struct {
    const char* Name;
    TAddress Address;
    std::function<void(TCliSession&)> Open; // as the window's user opens the dialog
  } Places[] = {
      {"Action.20.2", TFormOutputs::ActionAddress(20, 2),
       [](TCliSession& ASession) {
         ASession.Controls.Get<THeadlessGrid>("OutputActions").UserDoubleClick({20, 2});
       }},
      {"LockOutputSettings", TFormAccessCodes::kLockOutput,
       [](TCliSession& ASession) {
         ASession.Controls.Get<THeadlessPushButton>("LockOutputSettings").UserClick();
       }},
  };
  TToolSession Window;
  for (const auto& Place : Places)
    for (const TBytes& Start : Starts)
      for (const auto& Text : Texts) {
        SCOPED_TRACE(testing::Message() << Place.Name << " from " << testing::PrintToString(Start)
                                        << " := " << Text.Text);
        Tool.Load(Place.Address, Start);
        Tool.Set(Place.Name, Text.Text);
        Window.Load(Place.Address, Start);
        Window.Session.Controls.SetDialogScript(
            kOutputDialog, [&](THeadlessControls& ADialog, const std::string&) {
              return FillDialog(ADialog, Text.Input);
            });
        Place.Open(Window.Session);
        EXPECT_EQ(Tool.Bytes(Place.Address, 8), Window.Bytes(Place.Address, 8));
        EXPECT_EQ(Tool.Setting(Place.Name).Value(), Text.Text);
      }
}

TEST_F(CliSettings, ActionKeepsWhatTheDialogDisables) {
  const TAddress Cell = TFormOutputs::ActionAddress(5, 4);
  const struct {
    TBytes Start;
    const char* Text;
    TBytes Result;
  } Cases[] = {
      // none keeps every time, as the dialog's disabled edits do
      {{0x01, 10, 0, 15, 0, 5, 0, 3}, "...", {0x00, 10, 0, 15, 0, 5, 0, 3}},
      // a single pulse keeps the count and the pause it does not use
      {{0x01, 0, 0, 70, 0, 0, 0, 3}, "< 2.0 >", {0x01, 0, 0, 20, 0, 0, 0, 3}},
      {{0x01, 0, 0, 70, 0, 5, 0, 1}, "< 2.0 >", {0x01, 0, 0, 20, 0, 5, 0, 1}},
      // a series without its pause keeps the pause shown, or takes the least one
      {{0x01, 10, 0, 15, 0, 7, 0, 3}, "< 1.5 > x 4", {0x01, 0, 0, 15, 0, 7, 0, 4}},
      {{0x00, 0, 0, 0, 0, 0, 0, 0}, "< 1.5 > x 4", {0x01, 0, 0, 15, 0, 1, 0, 4}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Tool.Load(Cell, Case.Start);
    Tool.Set("Action.5.4", Case.Text);
    EXPECT_EQ(Tool.Bytes(Cell, 8), Case.Result);
  }
}

TEST_F(CliSettings, RefusedValuesChangeNothing) {
  Tool.Load(TFormOutputs::ActionAddress(5, 4), {0x01, 10, 0, 15, 0, 5, 0, 3});
  Tool.Set("PasswordRequest", "Включен всегда");
  const TBytes Before = Tool.Bytes(0, kConfigSize);
  const struct {
    const char* Name;
    std::string Value;
    const char* Reason;
  } Cases[] = {
      {"Action.5.4", "< 0 >", "Импульс: \"0\" вне диапазона 0.1..6553.5"},
      {"Action.5.4", "< 1 > x 1", "Раз: \"1\" вне диапазона 2..255"},
      {"Action.5.4", "< 1 > x 2 пауза 0", "Пауза: \"0\" вне диапазона 0.1..6553.5"},
      {"Action.5.4", "1.0 ...", "нет задержки"},
      {"Action.5.4", "6553.6 <", "Задержка: \"6553.6\" вне диапазона"},
      {"Action.5.4", std::string(100000, '1') + " <", "не действие"}, // no crash on a long text
      {"LockOutputSettings", "< x >", "Импульс: \"x\" — не число"},
      // characters the unit's code page lacks would be stored as "?"
      {"Sms.1", "Окно 😀", "нет в кодировке устройства"},
      {"Sms.1", "\xFF", "нет в кодировке устройства"},
      {"Password", "漢", "нет в кодировке устройства"},
      // the DTMF menu of number 1 holds its DTMF access on
      {"RemoteDtmf1", "нет", "недоступна"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name + (": " + Case.Value.substr(0, 40)));
    try {
      Tool.Set(Case.Name, Case.Value);
      ADD_FAILURE() << "taken";
    } catch (const TValueError& E) {
      EXPECT_NE(std::string(E.what()).find(Case.Reason), std::string::npos) << E.what();
    }
    EXPECT_EQ(Tool.Bytes(0, kConfigSize), Before);
  }
  Tool.Set("RemoteReaction1", "Статус");
  Tool.Set("RemoteDtmf1", "нет");
  EXPECT_EQ(Tool.Bytes(4862, 1), TBytes{0x11}) << "released by another reaction";
}

TEST(CliFailures, AFaultOfTheToolEndsTheCommandWithStatusOne) {
  const struct {
    const char* Fault;
    std::function<int()> Command;
    int Status;
    const char* Message;
  } Cases[] = {
      {"a failed check",
       [] {
         ZCHECK(1 + 1 == 3);
         return 0;
       },
       1, "zelmar720-cli: внутренняя ошибка: Assertion failed: 1 + 1 == 3"},
      {"an exception of no standard kind", []() -> int { throw 42; }, 1,
       "zelmar720-cli: внутренняя ошибка; команда прервана, файлы не изменены"},
      {"no fault", [] { return 3; }, 3, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Fault);
    std::ostringstream Errors;
    EXPECT_EQ(RunReportingFailures(Case.Command, Errors), Case.Status);
    EXPECT_EQ(Errors.str().rfind(Case.Message, 0), 0u) << Errors.str();
  }
}

// --- The property over every setting

struct TRun {
  int Status = -1;
  std::string Output;
  std::string Errors;
};

std::string ReadFile(const fs::path& APath) {
  std::ifstream File(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), {}};
}

// Runs the built tool with these arguments, no shell between.
TRun RunTool(const std::vector<std::string>& AArguments, const fs::path& AFolder) {
  const fs::path Out = AFolder / "stdout", Err = AFolder / "stderr";
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 1, Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&Actions, 2, Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> Arguments{kCli, "--lang", "ru"}; // its messages as checked here
  Arguments.insert(Arguments.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments)
    Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  TRun Run;
  pid_t Child = 0;
  if (posix_spawn(&Child, kCli.c_str(), &Actions, nullptr, Argv.data(), environ) == 0) {
    int Status = 0;
    waitpid(Child, &Status, 0);
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  }
  posix_spawn_file_actions_destroy(&Actions);
  Run.Output = ReadFile(Out);
  Run.Errors = ReadFile(Err);
  return Run;
}

// The values of `show --json`, by name. Each setting is one line; strings are escaped as the
// tool escapes them.
std::map<std::string, std::string> ShownValues(const std::string& AJson) {
  auto StringAfter = [](const std::string& ALine, const std::string& AKey) {
    std::size_t At = ALine.find("\"" + AKey + "\": \"");
    if (At == std::string::npos) return std::string();
    std::string Text;
    for (At += AKey.size() + 5; At < ALine.size() && ALine[At] != '"'; ++At) {
      if (ALine[At] != '\\') {
        Text += ALine[At];
      } else if (ALine[++At] == 'u') {
        Text += static_cast<char>(std::stoi(ALine.substr(At + 1, 4), nullptr, 16));
        At += 4;
      } else {
        Text += ALine[At] == 'n' ? '\n' : ALine[At];
      }
    }
    return Text;
  };
  std::map<std::string, std::string> Values;
  std::istringstream Lines(AJson);
  for (std::string Line; std::getline(Lines, Line);)
    if (Line.find("\"name\": ") != std::string::npos)
      Values[StringAfter(Line, "name")] = StringAfter(Line, "value");
  return Values;
}

// Random values that the settings accept, each as `set` takes it and `show` prints it.
class TRandomValues {
public:
  TRandomValues(TCliSession& ASession, unsigned ASeed) : FSession(ASession), FRandom(ASeed) {
    for (const auto& Form : ASession.Configurator.Forms())
      for (int i = 0; i < Form->Editors().Editors().Count(); ++i)
        Collect(Form->Editors().Editors().Item(i));
  }

  // Empty when the test knows no way to pick a value for the setting.
  std::optional<std::string> For(const TSetting& ASetting) {
    const std::string& Name = ASetting.Name;
    if (Name.starts_with("Action.") || Name == "LockOutputSettings" ||
        Name == "UnlockOutputSettings")
      return Action();
    if (Name.starts_with("Sms.")) return Text(kSmsCharacters, Number(0, 64));
    // Outputs in the universal mode half the time, so that their actions get values too.
    if (Name.starts_with("OutputMode") && Number(0, 1)) return ASetting.Items.front();
    if (!ASetting.Items.empty())
      return ASetting.Items[static_cast<std::size_t>(Number(0, ASetting.Items.size() - 1))];
    IControl* Control = FSession.Controls.Find(Name);
    if (auto* Spin = dynamic_cast<THeadlessSpinEdit*>(Control)) {
      const int Decimals = Spin->Fractional() ? DecimalsOf(Spin->DisplayFormat()) : 0;
      const double Scale = std::pow(10.0, Decimals);
      const auto Steps = Number(static_cast<long long>(std::ceil(Spin->Min() * Scale - 1e-9)),
                                static_cast<long long>(std::floor(Spin->Max() * Scale + 1e-9)));
      return FormatNumber(static_cast<double>(Steps) / Scale, Decimals);
    }
    if (dynamic_cast<THeadlessCheckBox*>(Control)) return Number(0, 1) ? "да" : "нет";
    if (auto* Track = dynamic_cast<THeadlessTrackBar*>(Control)) return TrackPosition(*Track);
    if (auto* Edit = dynamic_cast<THeadlessMaskEdit*>(Control)) return MaskText(*Edit);
    return std::nullopt;
  }

private:
  static inline const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4",
                                                          "5", "6", "7", "8", "9"};
  static inline const std::vector<std::string> kSmsCharacters = {
      "a", "Z", "0", "9", " ", ".", ",", "!", "-", ":", "%", "Ж", "я", "Ё", "ё", "№", "«", "»"};

  static int DecimalsOf(const std::string& AFormat) {
    const auto Point = AFormat.find('.');
    return Point == std::string::npos ? 0 : static_cast<int>(AFormat.size() - Point - 1);
  }

  void Collect(TEditor& AEditor) {
    if (auto* List = dynamic_cast<TEditorsList*>(&AEditor)) {
      for (int i = 0; i < List->Editors().Count(); ++i)
        Collect(List->Editors().Item(i));
    } else if (auto* Pair = dynamic_cast<TEditorDoubleTrack*>(&AEditor)) {
      FSecondOfPair[Pair->Track2()] = Pair;
    } else if (AEditor.VisualEditor()) {
      FEditorOf[AEditor.VisualEditor()] = &AEditor;
    }
  }

  long long Number(long long AMin, long long AMax) {
    return std::uniform_int_distribution<long long>(AMin, AMax)(FRandom);
  }

  std::string Text(const std::vector<std::string>& ACharacters, long long ALength) {
    std::string Result;
    for (long long i = 0; i < ALength; ++i)
      Result += ACharacters[static_cast<std::size_t>(Number(0, ACharacters.size() - 1))];
    return Result;
  }

  std::string Tenths(long long AMin) { return FormatNumber(Number(AMin, 65535) / 10.0, 1); }

  std::string Action() {
    const std::string Delay = Number(0, 1) ? Tenths(1) + " " : "";
    switch (Number(0, 4)) {
    case 0:
      return "...";
    case 1:
      return Delay + "<";
    case 2:
      return Delay + ">";
    case 3:
      return Delay + "< " + Tenths(1) + " >";
    default:
      return Delay + "< " + Tenths(1) + " > x " + std::to_string(Number(2, 255)) + " пауза " +
             Tenths(1);
    }
  }

  // The second track of a pair is kept on its side of the first, which it would drag along.
  std::string TrackPosition(THeadlessTrackBar& ATrack) {
    int Min = ATrack.Min(), Max = ATrack.Max();
    if (const auto It = FSecondOfPair.find(&ATrack); It != FSecondOfPair.end()) {
      const int First = It->second->GetValue1();
      if (dynamic_cast<TEditorAccelerometer*>(It->second))
        Min = First; // the alarm never below the warning
      else
        Max = First; // the second value never above the first
    }
    return std::to_string(Number(Min, Max));
  }

  std::optional<std::string> MaskText(THeadlessMaskEdit& AEdit) {
    TEditor* Editor = FEditorOf[&AEdit];
    if (dynamic_cast<TEditorCodeiButton*>(Editor)) {
      std::string Code;
      for (int Pair = 0; Pair < 6; ++Pair) {
        char Digits[4];
        std::snprintf(Digits, sizeof Digits, "%02X", static_cast<unsigned>(Number(1, 255)));
        Code += (Pair ? "-" : "") + std::string(Digits);
      }
      return Code;
    }
    auto* Field = dynamic_cast<TEditorText*>(Editor);
    if (!Field) return std::nullopt;
    const long long Length = Number(0, Field->MaxSize() - 1);
    if (dynamic_cast<TEditorValet*>(Editor)) return Text(kDigits, Length);
    if (dynamic_cast<TEditorPassword*>(Editor))
      return Text({"1", "7", "a", "Q", "Ж", "ю", "#"}, Length);
    if (dynamic_cast<TEditorPhoneNumber*>(Editor))
      return Text({"0", "5", "9", "+", ",", "*", "#"}, Length);
    if (dynamic_cast<TEditorBalansCheckString*>(Editor))
      return Text({"0", "1", "9", "#", ",", "+", "*"}, Length);
    return std::nullopt;
  }

  TCliSession& FSession;
  std::mt19937 FRandom;
  std::map<const IControl*, TEditor*> FEditorOf;
  std::map<const ITrackBar*, TEditorDoubleTrack*> FSecondOfPair;
};

// Every setting the tool knows, set to a random accepted value in the tool's order (which
// follows the enabling rules: a mode before what it enables). A setting disabled at its turn is
// skipped, as `set` would refuse it. The file saved must pass `check`, and `show` must print
// every value set; `set` itself, given the same assignments, must save the same bytes.
TEST(CliProperty, WhatSetSavesPassesCheckAndShowsAsSet) {
  const unsigned kSeed = 20240611;
  const int kRounds = 4; // each round starts from the file the last one saved
  const fs::path Folder =
      fs::temp_directory_path() / ("zelmar-cli-property-" + std::to_string(::getpid()));
  fs::create_directories(Folder);
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> Cleanup(
      &Folder, [](const fs::path* AFolder) { fs::remove_all(*AFolder); });
  const fs::path Start = Folder / "start.720", Window = Folder / "window.720",
                 Set = Folder / "set.720";
  ASSERT_EQ(RunTool({"new", Start.string()}, Folder).Status, 0);
  for (int Round = 0; Round < kRounds; ++Round) {
    const unsigned Seed = kSeed + static_cast<unsigned>(Round);
    SCOPED_TRACE(testing::Message() << "seed " << Seed);
    fs::copy_file(Start, Window, fs::copy_options::overwrite_existing);
    fs::copy_file(Start, Set, fs::copy_options::overwrite_existing);

    std::ostringstream Messages;
    TCliSession Session(Messages);
    Session.Document.LoadConfig(Window.string());
    const std::vector<TSetting> All = Settings(Session);
    TRandomValues Values(Session, Seed);
    std::vector<std::string> Assignments{"set", Set.string()};
    std::map<std::string, std::string> Expected;
    int Skipped = 0;
    for (const TSetting& Setting : All) {
      if (!Setting.Enabled()) {
        ++Skipped;
        continue;
      }
      const std::optional<std::string> Value = Values.For(Setting);
      if (!Value) {
        ADD_FAILURE() << "no value is known for " << Setting.Name;
        continue;
      }
      try {
        Setting.Enter(*Value);
      } catch (const TValueError& E) {
        ADD_FAILURE() << Setting.Name << "=" << *Value << " refused: " << E.what();
        continue;
      }
      Assignments.push_back(Setting.Name + "=" + *Value);
      Expected[Setting.Name] = *Value;
    }
    Session.Document.Save();
    std::cout << "seed " << Seed << ": " << Expected.size() << " settings set, " << Skipped
              << " disabled at their turn and skipped\n";

    const TRun Saved = RunTool(Assignments, Folder);
    ASSERT_EQ(Saved.Status, 0) << Saved.Errors;
    EXPECT_EQ(ReadFile(Set), ReadFile(Window)) << "`set` saves what the same entries save";

    const TRun Check = RunTool({"check", Set.string()}, Folder);
    EXPECT_EQ(Check.Status, 0) << Check.Output << Check.Errors;
    EXPECT_EQ(Check.Output, "");

    const TRun Show = RunTool({"show", Set.string(), "--json", "--secrets"}, Folder);
    ASSERT_EQ(Show.Status, 0) << Show.Errors;
    const auto Shown = ShownValues(Show.Output);
    EXPECT_EQ(Shown.size(), All.size());
    for (const auto& [Name, Value] : Expected)
      EXPECT_EQ(Shown.count(Name) ? Shown.at(Name) : "(missing)", Value) << Name;

    fs::copy_file(Set, Start, fs::copy_options::overwrite_existing);
  }
}

} // namespace
} // namespace Zelmar::Cli
