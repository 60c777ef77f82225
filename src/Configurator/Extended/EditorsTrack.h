#pragma once
// Settings on track bars: one byte on one track, the speaker level, and pairs of bytes on two
// linked tracks (tilt thresholds, SIM-heater temperatures, speed thresholds). Track editors
// repair nothing: a stored value outside a track's range is only limited on screen, and nothing
// is written until the user moves a track.

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorTrack : public TEditor {
public:
  TEditorTrack(std::string ACaption, ITrackBar* ATrack, TAddress AAddress);

  ITrackBar* Track() const { return FTrack; }

  TVariant GetValue() override;
  void SetValue(const TVariant& AValue) override;
  void SetState(TEditorState AState) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

protected:
  // Shown value from the stored byte, and back.
  virtual int Shown(std::uint8_t ARaw) const { return ARaw; }
  virtual int Stored(int AShown) const { return AShown; }

  ITrackBar* FTrack;
};

// The speaker level: shown = (raw - 70) div 2, stored = shown x 2 + 70.
class TEditorTrackSpeaker : public TEditorTrack {
public:
  using TEditorTrack::TEditorTrack;

protected:
  int Shown(std::uint8_t ARaw) const override { return (ARaw - 70) / 2; }
  int Stored(int AShown) const override { return AShown * 2 + 70; }
};

// Two bytes (at the address and the next one) on two tracks. Moving a track stores the pair and
// raises no change event; the descendants keep the two values in order by dragging the other
// track along.
class TEditorDoubleTrack : public TEditor {
public:
  TEditorDoubleTrack(std::string ACaption, ITrackBar* ATrack1, ITrackBar* ATrack2,
                     TAddress AAddress);

  ITrackBar* Track1() const { return FTrack1; }
  ITrackBar* Track2() const { return FTrack2; }
  int Value1() { return GetValue1(); }
  int Value2() { return GetValue2(); }
  virtual int GetValue1();
  virtual int GetValue2();
  virtual void SetValue1(const TVariant& AValue);
  virtual void SetValue2(const TVariant& AValue);

  void SetState(TEditorState AState) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

protected:
  virtual int Shown(std::uint8_t ARaw) const { return ARaw; }
  virtual int Stored(int AShown) const { return AShown; }

  ITrackBar* FTrack1;
  ITrackBar* FTrack2;

private:
  // Stores one byte of the pair, the other as the image holds it now.
  void StoreOne(bool AFirst, const TVariant& AValue);
};

// Tilt thresholds: shown = raw div 4; warning (first) never above alarm (second).
class TEditorAccelerometer : public TEditorDoubleTrack {
public:
  using TEditorDoubleTrack::TEditorDoubleTrack;
  void SetValue1(const TVariant& AValue) override;
  void SetValue2(const TVariant& AValue) override;

protected:
  int Shown(std::uint8_t ARaw) const override { return ARaw / 4; }
  int Stored(int AShown) const override { return AShown * 4; }
};

// A pair whose first value never falls below the second.
class TEditorDescendingPair : public TEditorDoubleTrack {
public:
  using TEditorDoubleTrack::TEditorDoubleTrack;
  void SetValue1(const TVariant& AValue) override;
  void SetValue2(const TVariant& AValue) override;

protected:
  int Stored(int AShown) const override { return AShown < 0 ? -AShown : AShown; }
};

// SIM-heater temperatures in degrees below zero: shown = -raw, stored = |shown|.
class TEditorTemperature : public TEditorDescendingPair {
public:
  using TEditorDescendingPair::TEditorDescendingPair;

protected:
  int Shown(std::uint8_t ARaw) const override { return -ARaw; }
};

// Speed thresholds: shown = raw, stored = |shown|.
class TEditorSpeed : public TEditorDescendingPair {
public:
  using TEditorDescendingPair::TEditorDescendingPair;
};

} // namespace Zelmar
