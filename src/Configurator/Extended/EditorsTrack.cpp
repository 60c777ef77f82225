/*
 * Binds configuration bytes to track bars: either one byte on one track, or two adjacent bytes on
 * two tracks. Values pass through Shown on the way to a track and through Stored on the way back,
 * so descendants only change the conversion. Update sets the track positions with change events
 * detached, then subscribes handlers that write back only a position that differs from the stored
 * value. The pair editors call Update after every store, so both tracks follow. The ordered pairs
 * fix the other value after a set by calling the other setter, and this stops once the two values
 * are equal.
 */
#include "Configurator/Extended/EditorsTrack.h"

namespace Zelmar {

TEditorTrack::TEditorTrack(std::string ACaption, ITrackBar* ATrack, TAddress AAddress)
    : TEditor(std::move(ACaption), nullptr, AAddress), FTrack(ATrack) {}

std::unique_ptr<TAccessor> TEditorTrack::CreateAccessor() {
  return std::make_unique<TAccessorByte>(Config());
}

void TEditorTrack::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  // The track must exist before its label and hint are set from the caption.
  ZCHECK(FTrack != nullptr);
  // The track is this setting's alone: its caption names it beside the track, and as hint key
  // where the layout gave none.
  FTrack->SetLabel(FCaption);
  if (FTrack->Hint().empty()) FTrack->SetHint(FCaption);
}

TVariant TEditorTrack::GetValue() {
  // The base call runs first, then the stored byte is converted; for example, a speaker byte of 90
  // shows as (90 - 70) / 2 = 10.
  TEditor::GetValue();
  return static_cast<std::int64_t>(Shown(AccessorAs<TAccessorByte>().Value));
}

void TEditorTrack::SetValue(const TVariant& AValue) {
  AccessorAs<TAccessorByte>().Value =
      static_cast<std::uint8_t>(Stored(static_cast<int>(VarToInteger(AValue))));
  TEditor::SetValue(AValue);
}

void TEditorTrack::SetState(TEditorState AState) {
  TEditor::SetState(AState);
  ApplyState(*FTrack, AState);
}

void TEditorTrack::Update() {
  {
    // With events detached, SetPosition cannot fire the handler below, which would otherwise write
    // back the value just read.
    TChangeEventDetached Detached(*FTrack);
    FTrack->SetPosition(static_cast<int>(VarToInteger(GetValue())));
  }
  Subscribe(*FTrack, [this](IControl&) {
    const int Position = FTrack->Position();
    // The comparison stops a position equal to the stored value from writing anything.
    if (Position != VarToInteger(GetValue())) SetValue(static_cast<std::int64_t>(Position));
  });
}

TEditorDoubleTrack::TEditorDoubleTrack(std::string ACaption, ITrackBar* ATrack1, ITrackBar* ATrack2,
                                       TAddress AAddress)
    : TEditor(std::move(ACaption), nullptr, AAddress), FTrack1(ATrack1), FTrack2(ATrack2) {}

std::unique_ptr<TAccessor> TEditorDoubleTrack::CreateAccessor() {
  return std::make_unique<TAccessorBytesPair>(Config());
}

void TEditorDoubleTrack::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  ZCHECK(FTrack1 != nullptr && FTrack2 != nullptr);
}

int TEditorDoubleTrack::GetValue1() {
  TEditor::GetValue();
  return Shown(AccessorAs<TAccessorBytesPair>().Value1);
}

int TEditorDoubleTrack::GetValue2() {
  TEditor::GetValue();
  return Shown(AccessorAs<TAccessorBytesPair>().Value2);
}

void TEditorDoubleTrack::StoreOne(bool AFirst, const TVariant& AValue) {
  auto& Pair = AccessorAs<TAccessorBytesPair>();
  // Re-read, so the neighbour is stored as the image holds it and never from a stale copy.
  Pair.Read(FAddress);
  const auto Raw = static_cast<std::uint8_t>(Stored(static_cast<int>(VarToInteger(AValue))));
  (AFirst ? Pair.Value1 : Pair.Value2) = Raw;
  Pair.Store(FAddress);
  // Both tracks are repositioned, so the one the user did not move shows any value a descendant
  // dragged along.
  Update();
}

void TEditorDoubleTrack::SetValue1(const TVariant& AValue) { StoreOne(true, AValue); }
void TEditorDoubleTrack::SetValue2(const TVariant& AValue) { StoreOne(false, AValue); }

void TEditorDoubleTrack::SetState(TEditorState AState) {
  TEditor::SetState(AState);
  ApplyState(*FTrack1, AState);
  ApplyState(*FTrack2, AState);
}

void TEditorDoubleTrack::Update() {
  {
    TChangeEventDetached Detached1(*FTrack1);
    TChangeEventDetached Detached2(*FTrack2);
    FTrack1->SetPosition(GetValue1());
    FTrack2->SetPosition(GetValue2());
  }
  Subscribe(*FTrack1, [this](IControl&) {
    if (FTrack1->Position() != GetValue1())
      SetValue1(static_cast<std::int64_t>(FTrack1->Position()));
  });
  Subscribe(*FTrack2, [this](IControl&) {
    if (FTrack2->Position() != GetValue2())
      SetValue2(static_cast<std::int64_t>(FTrack2->Position()));
  });
}

void TEditorAccelerometer::SetValue1(const TVariant& AValue) {
  TEditorDoubleTrack::SetValue1(AValue);
  // Example: setting the warning to 30 while the alarm is 20 pulls the alarm up to 30; the nested
  // SetValue2 then finds the two equal and stops.
  if (GetValue1() > GetValue2()) SetValue2(static_cast<std::int64_t>(GetValue1()));
}

void TEditorAccelerometer::SetValue2(const TVariant& AValue) {
  TEditorDoubleTrack::SetValue2(AValue);
  if (GetValue2() < GetValue1()) SetValue1(static_cast<std::int64_t>(GetValue2()));
}

void TEditorDescendingPair::SetValue1(const TVariant& AValue) {
  TEditorDoubleTrack::SetValue1(AValue);
  // Example: with speeds 40 and 60, setting the first to 50 leaves the second above it, so the
  // second is set to 50 as well.
  if (GetValue1() < GetValue2()) SetValue2(static_cast<std::int64_t>(GetValue1()));
}

void TEditorDescendingPair::SetValue2(const TVariant& AValue) {
  TEditorDoubleTrack::SetValue2(AValue);
  if (GetValue2() > GetValue1()) SetValue1(static_cast<std::int64_t>(GetValue2()));
}

} // namespace Zelmar
