#pragma once
// The program's own symbol font "Pulse", registered for this process only while the manager
// lives: the output actions and notifications draw their pictograms with it.

#include <vector>

namespace Zelmar::Shell {

class TFontsManager {
public:
  TFontsManager();
  ~TFontsManager();
  TFontsManager(const TFontsManager&) = delete;
  TFontsManager& operator=(const TFontsManager&) = delete;

  // Whether "Pulse" is available.
  bool PulseLoaded() const { return !FFonts.empty(); }

private:
  std::vector<int> FFonts; // the registered fonts' identifiers
};

// Makes the shell's resources (font, icons) available; a static library's resources are not
// registered by themselves.
void InitShellResources();

} // namespace Zelmar::Shell
