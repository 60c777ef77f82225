#pragma once
// The screen layout of the nine configuration pages: the window's widgets placed by the names
// the pages know their controls by. Built before the pages: the captions the pages give (check
// boxes', units, rows' and columns' that name one setting) show as the pages bind the controls.

#include "Configurator/Shell/Controls/QtControls.h"

#include <QString>

#include <array>
#include <vector>

class QPushButton;
class QTabWidget;
class QWidget;

namespace Zelmar::Shell {

// Buttons on the pages that belong to the window, not to a page's settings.
struct TPageButtons {
  QPushButton* ClearOutputs = nullptr;
  QPushButton* ClearNotifications = nullptr;
  std::array<QPushButton*, 10> RegisterKey{};
  std::array<QPushButton*, 10> DeleteKey{};
  QPushButton* CheckEngine = nullptr;
  QPushButton* TuneAccelerometer = nullptr;
};

struct TPageLayout {
  QString Caption;
  QWidget* Page;
  QString Icon; // the tab's 24 x 24 picture
};

// The pages in tab order, their widgets taken from AControls.
std::vector<TPageLayout> BuildPageLayouts(TQtControls& AControls, TPageButtons& AButtons);

// Lays the tabs of the pages out to fit the window's least width with their pictures.
void CompactTabs(QTabWidget* APages);

// Sizes the combo boxes to their items and the tables' rows and columns, once the pages have
// filled them.
void FitPages(TQtControls& AControls);

} // namespace Zelmar::Shell
