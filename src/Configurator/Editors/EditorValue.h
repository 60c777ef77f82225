#pragma once
// Numbers in a spin edit: whole numbers (TEditorInteger) and fixed-point numbers with one to
// three decimals (TEditorFloat). Limits are given in shown units; checks and conversions run in
// the stored integer units, so a limit of 0.3 with multiplier 10 is exactly the raw value 3.
// A stored value outside the limits is replaced by the minimum (not the nearer limit).

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

enum TEditorValueSize { evByte, evWord, evDoubleWord };
enum TMultiplier { mp1, mp10, mp100, mp1000 };

class TEditorValue : public TEditor {
public:
  TEditorValue(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
               TEditorValueSize ASize, double AMin, double AMax);

  // The unit shown beside the edit ("с", "В", ...); empty for none.
  const std::string& Unit() const { return FUnit; }
  // Also shown by the edit.
  void SetUnit(std::string AUnit);

  double Max() const { return FMax; }
  double Min() const { return FMin; }
  TEditorValueSize Size() const { return FSize; }

  void VisualEditorChange(IControl& ASender) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

protected:
  // Stored units per shown unit.
  virtual double Scale() const = 0;
  // The stored number as the editor reads it (signed or not), freshly read from the image.
  virtual std::int64_t ReadRaw() = 0;
  // Puts a raw number into the accessor, keeping the low bits of its width.
  void PutRaw(std::int64_t ARaw);
  // The accessor's value, unsigned, as last read or put.
  std::uint32_t AccessorValue();
  std::int64_t ToRaw(double AShown) const;
  ISpinEdit& SpinEdit() { return ControlAs<ISpinEdit>(FVisualEditor); }

  double FMax;
  double FMin;
  TEditorValueSize FSize;
  std::string FUnit;
  bool FUpdateLock = false;
};

class TEditorInteger : public TEditorValue {
public:
  using TEditorValue::TEditorValue;

  // Bytes and words are unsigned; a double word reads as a signed 32-bit number.
  TVariant GetValue() override;
  void SetValue(const TVariant& AValue) override;
  void Initialize(TConfigAccessor& AConfig) override;

protected:
  double Scale() const override { return 1; }
  std::int64_t ReadRaw() override;
};

class TEditorFloat : public TEditorValue {
public:
  TEditorFloat(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
               TEditorValueSize ASize, double AMin, double AMax, TMultiplier AMultiplier);

  TMultiplier Multiplier() const { return FMultiplier; }

  // The stored number (unsigned) divided by the multiplier.
  TVariant GetValue() override;
  // Multiplied and rounded to the nearest integer, ties to even.
  void SetValue(const TVariant& AValue) override;
  void Initialize(TConfigAccessor& AConfig) override;

protected:
  double Scale() const override;
  std::int64_t ReadRaw() override;

  TMultiplier FMultiplier;
};

// AEditor with the unit shown beside it, for a page's table of settings.
template <class T> T* WithUnit(T* AEditor, std::string AUnit) {
  AEditor->SetUnit(std::move(AUnit));
  return AEditor;
}

} // namespace Zelmar
