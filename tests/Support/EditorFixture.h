#pragma once
// A configurator over a fresh image with headless controls and a page whose editors the test
// registers itself.

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Editors/Configurator.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace Zelmar::Testing {

using TBytes = std::vector<std::uint8_t>;

class TTestForm : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;
  void Initialize() override {}
  void MakeAsDefault() override {
    if (OnDefaults) OnDefaults(*this);
  }
  void Update() override {
    ++Updates;
    TEditorsForm::Update();
  }
  template <class T> T* Add(std::unique_ptr<T> AEditor) { return Put(std::move(AEditor)); }

  std::function<void(TTestForm&)> OnDefaults;
  int Updates = 0;
};

// Replaces bytes of the image as a loaded file would (both flags end clear).
inline void LoadBytes(TConfigAccessor& AConfig, TAddress AAddress, const TBytes& ABytes) {
  std::string Image(AConfig.Data().begin(), AConfig.Data().end());
  std::copy(ABytes.begin(), ABytes.end(), Image.begin() + AAddress);
  std::istringstream In(Image);
  AConfig.Read(In);
}

inline TBytes ImageBytes(const TConfigAccessor& AConfig, TAddress AAddress, std::size_t ACount) {
  return {AConfig.Data().begin() + AAddress, AConfig.Data().begin() + AAddress + ACount};
}

class TEditorFixture : public testing::Test {
protected:
  void Load(TAddress AAddress, const TBytes& ABytes) { LoadBytes(Config, AAddress, ABytes); }
  TBytes Bytes(TAddress AAddress, std::size_t ACount) const {
    return ImageBytes(Config, AAddress, ACount);
  }
  template <class T, class... TArgs> T* Add(TArgs&&... AArgs) {
    return Form.Add(std::make_unique<T>(std::forward<TArgs>(AArgs)...));
  }

  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator{Config, Controls};
  TTestForm& Form = Configurator.GetForm<TTestForm>();
};

// Records the senders of an editor's change events.
struct TChangeLog {
  std::vector<TEditor*> Senders;
  void Record(TEditor& ASender) { Senders.push_back(&ASender); }
  void Watch(TEditor& AEditor) {
    AEditor.AttachOnChangeEvent(TEditorChangeEvent::Of<&TChangeLog::Record>(this));
  }
};

} // namespace Zelmar::Testing
