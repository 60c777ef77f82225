// The output action dialog: what it shows, how the type button steps, and what applying writes.

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Extended/EditorOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Zelmar {
namespace {

constexpr TAddress kRecord = 1000;
using TBytes = std::vector<std::uint8_t>;

class OutputDialog : public testing::Test {
protected:
  void Load(const TBytes& ABytes) {
    std::string Image(kConfigSize, '\0');
    std::copy(ABytes.begin(), ABytes.end(), Image.begin() + kRecord);
    std::istringstream Stream(Image);
    Config.Read(Stream);
  }
  TBytes Record() const {
    return {Config.Data().begin() + kRecord, Config.Data().begin() + kRecord + 8};
  }
  // Runs the dialog; AUser acts on its controls and says whether to apply.
  bool Run(std::function<bool(THeadlessControls&)> AUser) {
    Controls.SetDialogScript(kOutputDialog,
                             [&](THeadlessControls& ADialog, const std::string& ACaption) {
                               Caption = ACaption;
                               return AUser(ADialog);
                             });
    return TEditorOutput::Edit(Controls, Config, kRecord, "Выход 2, Снятие с охраны");
  }
  static THeadlessSpinEdit& Spin(THeadlessControls& ADialog, const char* AName) {
    return ADialog.Get<THeadlessSpinEdit>(AName);
  }
  static THeadlessPushButton& Type(THeadlessControls& ADialog) {
    return ADialog.Get<THeadlessPushButton>("Type");
  }

  TConfigAccessor Config;
  THeadlessControls Controls;
  std::string Caption;
};

TEST_F(OutputDialog, ShowsTheRecordAndStepsThroughTheTypes) {
  Load({0x01, 0x0A, 0, 0x46, 0, 0, 0, 1}); // a 7-second pulse after 1 second
  const struct {
    const char* Symbol;
    bool Delay, Pulse, Pause, Count;
  } Steps[] = {
      {"<>", true, true, false, false},    {"<>..<>", true, true, true, true},
      {"...", false, false, false, false}, {"<", true, false, false, false},
      {">", true, false, false, false},    {"<>", true, true, false, false},
  };
  Run([&](THeadlessControls& ADialog) {
    EXPECT_DOUBLE_EQ(Spin(ADialog, "TurnOnDelay").Value(), 1.0);
    EXPECT_DOUBLE_EQ(Spin(ADialog, "PulseTime").Value(), 7.0);
    EXPECT_DOUBLE_EQ(Spin(ADialog, "PulseCount").Value(), 1);
    for (const auto& Step : Steps) {
      EXPECT_EQ(Type(ADialog).Caption(), Step.Symbol);
      EXPECT_EQ(Spin(ADialog, "TurnOnDelay").Enabled(), Step.Delay) << Step.Symbol;
      EXPECT_EQ(Spin(ADialog, "PulseTime").Enabled(), Step.Pulse) << Step.Symbol;
      EXPECT_EQ(Spin(ADialog, "FrontTime").Enabled(), Step.Pause) << Step.Symbol;
      EXPECT_EQ(Spin(ADialog, "PulseCount").Enabled(), Step.Count) << Step.Symbol;
      Type(ADialog).UserClick();
    }
    return false;
  });
  EXPECT_EQ(Caption, "Выход 2, Снятие с охраны");
  EXPECT_EQ(Record(), (TBytes{0x01, 0x0A, 0, 0x46, 0, 0, 0, 1})) << "cancelled: nothing written";
  EXPECT_FALSE(Config.Changed());
}

TEST_F(OutputDialog, ApplyingWithoutChangesWritesNothing) {
  // Records whose counts and pauses lie below the limits the dialog sets for their type.
  const TBytes Records[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},       // no action, all zero
      {0x01, 0, 0, 0x0A, 0, 0, 0, 0}, // a pulse with count 0 (central locking default)
      {0x01, 0, 0, 0x0A, 0, 3, 0, 2}, // several pulses
      {0x07, 5, 0, 0, 0, 0, 0, 0},    // negative after half a second
      {0x00, 5, 0, 7, 0, 9, 0, 0},    // disabled, with times
  };
  for (const TBytes& Bytes : Records) {
    Load(Bytes);
    EXPECT_TRUE(Run([](THeadlessControls&) { return true; }));
    EXPECT_EQ(Record(), Bytes);
    EXPECT_FALSE(Config.Changed());
  }
}

TEST_F(OutputDialog, ApplyingWritesTheChosenAction) {
  Load({0x01, 0, 0, 0x46, 0, 0, 0, 1});
  // A steady positive signal clears the timing of the pulses.
  Run([](THeadlessControls& ADialog) {
    for (int Click = 0; Click < 3; ++Click) // <> -> <>..<> -> ... -> <
      Type(ADialog).UserClick();
    return true;
  });
  EXPECT_EQ(Record(), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));

  // Three pulses of 1.5 s with pauses of 0.5 s, after 2 s.
  Run([](THeadlessControls& ADialog) {
    for (int Click = 0; Click < 3; ++Click) // < -> > -> <> -> <>..<>
      Type(ADialog).UserClick();
    EXPECT_EQ(Type(ADialog).Caption(), "<>..<>");
    Spin(ADialog, "TurnOnDelay").SetValue(2);
    Spin(ADialog, "PulseTime").SetValue(1.5);
    Spin(ADialog, "FrontTime").SetValue(0.5);
    Spin(ADialog, "PulseCount").SetValue(3);
    return true;
  });
  EXPECT_EQ(Record(), (TBytes{0x01, 20, 0, 15, 0, 5, 0, 3}));

  // The limits of a multiple pulse hold what the user enters.
  Run([](THeadlessControls& ADialog) {
    Spin(ADialog, "PulseCount").SetValue(1);
    Spin(ADialog, "FrontTime").SetValue(0);
    Spin(ADialog, "PulseTime").SetValue(7000);
    return true;
  });
  EXPECT_EQ(Record(), (TBytes{0x01, 20, 0, 0xFF, 0xFF, 1, 0, 2}));
}

TEST_F(OutputDialog, ATypeTheUserChoosesStartsFromTheLeastActionOfThatType) {
  const struct {
    const char* Name;
    TBytes Before;
    int Clicks; // on the type button
    TBytes After;
  } Cases[] = {
      {"empty -> pulse", {0, 0, 0, 0, 0, 0, 0, 0}, 3, {0x01, 0, 0, 1, 0, 0, 0, 0}},
      {"empty -> series", {0, 0, 0, 0, 0, 0, 0, 0}, 4, {0x01, 0, 0, 1, 0, 1, 0, 2}},
      {"pulse -> series", {0x01, 5, 0, 0x46, 0, 0, 0, 1}, 1, {0x01, 5, 0, 0x46, 0, 1, 0, 2}},
      // the types passed by leave no minimums behind
      {"negative -> none", {0x07, 0, 0, 0, 0, 0, 0, 0}, 3, TBytes(8, 0)},
      {"series -> none keeps the times",
       {0x01, 2, 0, 0x0F, 0, 5, 0, 3},
       1,
       {0, 2, 0, 0x0F, 0, 5, 0, 3}},
      {"pulse of count 0, unchanged",
       {0x01, 0, 0, 0x0A, 0, 0, 0, 0},
       0,
       {0x01, 0, 0, 0x0A, 0, 0, 0, 0}},
      {"empty, unchanged", {0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Load(Case.Before);
    EXPECT_TRUE(Run([&](THeadlessControls& ADialog) {
      for (int Click = 0; Click < Case.Clicks; ++Click)
        Type(ADialog).UserClick();
      return true;
    }));
    EXPECT_EQ(Record(), Case.After);
  }
}

} // namespace
} // namespace Zelmar
