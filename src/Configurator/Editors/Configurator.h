#pragma once
// Owns the configuration pages, in the order they were first asked for; that order is the
// order of refresh and of writing defaults.

#include "Configurator/Editors/EditorsForm.h"

namespace Zelmar {

// The four-digit code that a unit leaves the factory with: the valet code and the remote-access
// password of the factory defaults. A setting of the program (the window keeps it with its other
// settings), so a workshop may use its own.
inline constexpr const char* kDefaultFactoryAccessCode = "1234";

class TConfigurator {
public:
  // The pages take their controls from AControls (the window's widgets, or headless ones).
  TConfigurator(TConfigAccessor& AConfig, IControlSource& AControls);
  ~TConfigurator();
  TConfigurator(const TConfigurator&) = delete;
  TConfigurator& operator=(const TConfigurator&) = delete;

  TConfigAccessor& Config() const { return FConfig; }
  IControlSource& Controls() const { return FControls; }
  const std::vector<std::unique_ptr<TEditorsForm>>& Forms() const { return FForms; }

  // The first page that is a TForm (or derives from it); built, initialised and appended when
  // there is none yet.
  template <class TForm> TForm& GetForm();

  const std::string& FactoryAccessCode() const { return FFactoryAccessCode; }
  // Four decimal digits, or std::invalid_argument: the code must fit the password's field.
  void SetFactoryAccessCode(const std::string& ACode);

  // Refreshes every page; out-of-range values are repaired on the way.
  void Update();
  // Every page writes its defaults and refreshes; then the image counts as defaults.
  void MakeAsDefault();

private:
  TConfigAccessor& FConfig;
  IControlSource& FControls;
  std::vector<std::unique_ptr<TEditorsForm>> FForms;
  std::string FFactoryAccessCode = kDefaultFactoryAccessCode;
};

template <class TForm> TForm& TConfigurator::GetForm() {
  for (const auto& Form : FForms)
    if (auto* Found = dynamic_cast<TForm*>(Form.get())) return *Found;
  auto Form = std::make_unique<TForm>(*this);
  Form->Initialize();
  TForm& Result = *Form;
  FForms.push_back(std::move(Form));
  return Result;
}

} // namespace Zelmar
