/*
 * Checks the track-bar editors that map configuration bytes to track positions: a single speaker
 * level with an offset and a step, a single level, and pairs (accelerometer, temperatures, speeds)
 * that keep an order between their two tracks by dragging the other track along. Each test gives
 * named headless bars a range, adds an editor at a byte address, loads bytes, and calls
 * Form.Update() before reading positions. Moving a track writes straight into Config. The speaker
 * editor raises change events to a TChangeLog, while the accelerometer pair raises none.
 */
#include "Support/EditorFixture.h"

#include "Configurator/Extended/EditorsTrack.h"

namespace Zelmar {
namespace {

using namespace Testing;

class Tracks : public TEditorFixture {
protected:
  // Sets the range on the bar looked up by name and returns that same bar, which is then handed to
  // the editor.
  THeadlessTrackBar& Track(const char* AName, int AMin, int AMax) {
    auto& Bar = Controls.Get<THeadlessTrackBar>(AName);
    Bar.SetMin(AMin);
    Bar.SetMax(AMax);
    return Bar;
  }
};

TEST_F(Tracks, SpeakerLevelConvertsWithOffsetAndStep) {
  // Here position is raw / 2 - 35: raw 86 gives 43 - 35 = 8, raw 0 gives -35, and position 15
  // stores (15 + 35) * 2 = 100.
  auto& Bar = Track("Speaker", -35, 15);
  auto* Editor = Add<TEditorTrackSpeaker>("Динамик", &Bar, 500);
  TChangeLog Log;
  Log.Watch(*Editor);
  Load(500, {86});
  Form.Update();
  EXPECT_EQ(Bar.Position(), 8);
  Load(500, {0});
  Form.Update();
  EXPECT_EQ(Bar.Position(), -35);
  Bar.SetPosition(15);
  EXPECT_EQ(Config.Data()[500], 100);
  EXPECT_EQ(Log.Senders.size(), 1u) << "a single track raises change events";
}

TEST_F(Tracks, SingleTrackRepairsNothing) {
  auto& Bar = Track("Level", 0, 15);
  Add<TEditorTrack>("Уровень", &Bar, 510);
  Load(510, {200});
  Form.Update();
  // Raw 200 lies above the bar's maximum, so the bar shows 15, while the stored byte and the
  // changed flag stay as loaded.
  EXPECT_EQ(Bar.Position(), 15);
  EXPECT_EQ(Config.Data()[510], 200);
  EXPECT_FALSE(Config.Changed());
}

TEST_F(Tracks, AccelerometerDragsTheAlarmAlongAboveTheWarning) {
  auto& Warning = Track("W", 0, 15);
  auto& Alarm = Track("A", 0, 15);
  auto* Editor = Add<TEditorAccelerometer>("Акселерометр", &Warning, &Alarm, 600);
  TChangeLog Log;
  Log.Watch(*Editor);
  Load(600, {25, 32});
  Form.Update();
  EXPECT_EQ(Warning.Position(), 6) << "raw 25 div 4";
  EXPECT_EQ(Alarm.Position(), 8);

  // Warning 12 now exceeds alarm 8, so the alarm is lifted to 12 and both bytes store 12 * 4 = 48.
  Warning.SetPosition(12);
  EXPECT_EQ(Bytes(600, 2), (TBytes{48, 48}));
  EXPECT_EQ(Alarm.Position(), 12);
  Alarm.SetPosition(3); // pulls the warning down with it
  EXPECT_EQ(Bytes(600, 2), (TBytes{12, 12}));
  EXPECT_EQ(Warning.Position(), 3);
  EXPECT_TRUE(Log.Senders.empty()) << "pairs raise no change events";
  EXPECT_TRUE(Config.Changed());
}

TEST_F(Tracks, TemperaturesShowBelowZeroAndKeepTheFirstAboveTheSecond) {
  auto& First = Track("T1", -32, 0);
  auto& Second = Track("T2", -32, 0);
  Add<TEditorTemperature>("Подогрев", &First, &Second, 610);
  Load(610, {8, 18});
  Form.Update();
  EXPECT_EQ(First.Position(), -8);
  EXPECT_EQ(Second.Position(), -18);
  // Positions are the raw bytes negated; the second at -5 rises above the first at -8, so the
  // first follows and both bytes store 5.
  Second.SetPosition(-5);
  EXPECT_EQ(Bytes(610, 2), (TBytes{5, 5}));
  EXPECT_EQ(First.Position(), -5);
}

TEST_F(Tracks, SpeedsOutOfOrderStayAsStoredUntilATrackMoves) {
  auto& First = Track("S1", 0, 255);
  auto& Second = Track("S2", 0, 255);
  Add<TEditorSpeed>("Скорость", &First, &Second, 620);
  Load(620, {120, 130});
  Form.Update();
  EXPECT_EQ(First.Position(), 120);
  EXPECT_EQ(Second.Position(), 130);
  // A pair with the first below the second is shown as loaded and is not repaired by the refresh.
  EXPECT_FALSE(Config.Changed());
  First.SetPosition(100); // below the second: the second follows
  EXPECT_EQ(Bytes(620, 2), (TBytes{100, 100}));
}

TEST_F(Tracks, PairStoresItsNeighbourAsTheImageHoldsItNow) {
  auto& First = Track("S1", 0, 255);
  auto& Second = Track("S2", 0, 255);
  auto* Editor = Add<TEditorSpeed>("Скорость", &First, &Second, 620);
  Load(620, {120, 100});
  Form.Update();
  // The second byte changes behind the editor (another editor, a load without refresh).
  Load(620, {120, 90});
  // The neighbour byte is taken from the image at write time: the editor last showed 100, yet 90
  // is what stays.
  Editor->SetValue1(std::int64_t{110});
  EXPECT_EQ(Bytes(620, 2), (TBytes{110, 90}));
}

} // namespace
} // namespace Zelmar
