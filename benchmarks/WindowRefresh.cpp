// The window's start to its first shown frame, and a full refresh of all nine pages from a new
// image, each against the same work on headless controls in the same run (offscreen platform).
//
//   window-refresh [RUNS]

#include "Support.h"

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Core/Hints.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Shell/Controls/Fonts.h"
#include "Configurator/Shell/Window/MainForm.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>

namespace {

using namespace Zelmar;
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration ADuration) {
  return std::chrono::duration<double, std::milli>(ADuration).count();
}

// An image whose every byte is random: most settings change, many get repaired.
std::string RandomImage(unsigned ASeed) {
  std::mt19937 Random(ASeed);
  std::string Image(kConfigSize, '\0');
  for (char& Byte : Image)
    Byte = static_cast<char>(Random() & 0xFF);
  return Image;
}

double Refresh(TConfigAccessor& AConfig, TConfigurator& AConfigurator, unsigned ASeed) {
  std::istringstream Stream(RandomImage(ASeed));
  AConfig.Read(Stream);
  const auto Start = TClock::now();
  AConfigurator.Update();
  return Ms(TClock::now() - Start);
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  QApplication::setOrganizationName("Zelmar720Bench"); // its remembered properties apart
  const int Runs = argc > 1 ? std::atoi(argv[1]) : 9;
  Shell::TFontsManager Fonts;
  THintsManager Hints("Zelmar720Hints.xml", "Russian");

  std::vector<double> WindowStart, HeadlessStart, WindowRefresh, HeadlessRefresh;
  for (int Run = 0; Run < Runs; ++Run) {
    auto Start = TClock::now();
    {
      Shell::TMainForm Window(Hints);
      Window.Start({});
      Window.show();
      if (!QTest::qWaitForWindowExposed(&Window)) return 1;
      Window.grab(); // the first frame painted
      WindowStart.push_back(Ms(TClock::now() - Start));
      WindowRefresh.push_back(
          Refresh(Window.Config(), Window.Configurator(), static_cast<unsigned>(Run)));
    }
    Start = TClock::now();
    TConfigAccessor Config;
    THeadlessControls Controls;
    TConfigurator Configurator(Config, Controls);
    CreatePages(Configurator);
    Configurator.MakeAsDefault();
    HeadlessStart.push_back(Ms(TClock::now() - Start));
    HeadlessRefresh.push_back(Refresh(Config, Configurator, static_cast<unsigned>(Run)));
  }
  std::printf("median of %d runs, milliseconds\n", Runs);
  std::printf("start to first frame: window %8.2f   headless pages %8.2f   ratio %6.1f\n",
              Bench::Median(WindowStart), Bench::Median(HeadlessStart),
              Bench::Median(WindowStart) / Bench::Median(HeadlessStart));
  std::printf("full refresh:         window %8.2f   headless pages %8.2f   ratio %6.1f\n",
              Bench::Median(WindowRefresh), Bench::Median(HeadlessRefresh),
              Bench::Median(WindowRefresh) / Bench::Median(HeadlessRefresh));
  return 0;
}
