#include "Configurator/Shell/PageViews/PageLayouts.h"

#include "Common/Check.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <map>
#include <string_view>

namespace Zelmar::Shell {

namespace {

// The pictograms' font in the tables, at a size where they read well.
const QString kSymbolFont = "Pulse";
constexpr int kSymbolPointSize = 12;

// Tabs with less padding around their picture and caption: the ten of them, each with its
// 24 x 24 picture, fit the window's least width.
class TCompactTabStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption,
                  const QWidget* AWidget) const override {
    if (AMetric == PM_TabBarTabHSpace) return 4;
    return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
  }
};

} // namespace

void CompactTabs(QTabWidget* APages) {
  auto* Style = new TCompactTabStyle;
  Style->setParent(APages->tabBar());
  APages->tabBar()->setStyle(Style);
  APages->setIconSize({24, 24});
}

void FitPages(TQtControls& AControls) {
  // A combo box as wide as its longest item where the style's own size hint falls short.
  for (const std::string& Name : AControls.Names())
    if (auto* Box = qobject_cast<QComboBox*>(AControls.Widget(Name))) {
      int Longest = 0;
      for (int Item = 0; Item < Box->count(); ++Item)
        Longest = std::max(Longest, Box->fontMetrics().horizontalAdvance(Box->itemText(Item)));
      QStyleOptionComboBox Option;
      Option.initFrom(Box);
      Option.rect = QRect(0, 0, 1000, Box->sizeHint().height());
      const QRect Field = Box->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                       QStyle::SC_ComboBoxEditField, Box);
      Box->setMinimumWidth(Longest + 1000 - Field.width() + 4);
    }
  // Rows as high as a line of the window's text, or of the pictograms some tables draw.
  QFont Symbols(kSymbolFont);
  Symbols.setPointSize(kSymbolPointSize);
  for (const char* Name : {"OutputConditions", "OutputActions", "Notifications", "SmsTexts"})
    if (auto* Table = qobject_cast<QTableView*>(AControls.Widget(Name))) {
      const int Height = std::max(Table->fontMetrics().height(), QFontMetrics(Symbols).height());
      Table->verticalHeader()->setDefaultSectionSize(Height + 4);
    }
  // The outputs' tables are fitted by their mode boxes. Where the user sets widths (which are
  // remembered), the event column starts as wide as its texts, the numbers as their captions.
  for (const char* Name : {"Notifications", "SmsTexts"}) {
    auto* Table = qobject_cast<QTableView*>(AControls.Widget(Name));
    if (!Table) continue;
    QHeaderView* Header = Table->horizontalHeader();
    Header->setSectionResizeMode(QHeaderView::Interactive);
    Header->setStretchLastSection(true);
    Table->resizeColumnToContents(0);
    const int Margin = 2 * Table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header);
    for (int Column = 1; Column < Header->count(); ++Column)
      Table->setColumnWidth(
          Column, std::max(Header->sectionSizeHint(Column),
                           Header->fontMetrics().horizontalAdvance(
                               Table->model()->headerData(Column, Qt::Horizontal).toString()) +
                               Margin + 16));
  }
}

std::vector<TPageLayout> BuildPageLayouts(TQtControls& AControls, TPageButtons& AButtons) {
  // Each page's layout by the name the page list gives it.
  using TLayout = QWidget* (*)(TBuilder&, TPageButtons&);
  static const std::map<std::string_view, TLayout> Layouts{{"Inputs", InputsPage},
                                                           {"Outputs", OutputsPage},
                                                           {"Notifications", NotificationsPage},
                                                           {"Sms", SmsPage},
                                                           {"RemoteAccess", RemoteAccessPage},
                                                           {"Keys", KeysPage},
                                                           {"System", SystemPage},
                                                           {"Gps", GpsPage},
                                                           {"EngineModule", EngineModulePage}};
  TBuilder B(AControls);
  std::vector<TPageLayout> Result;
  for (const TPageKind& Kind : PageKinds()) {
    const auto Layout = Layouts.find(Kind.Name);
    ZCHECK(Layout != Layouts.end());
    Result.push_back({Kind.Caption, Layout->second(B, AButtons),
                      QStringLiteral(":/icons/") + QString::fromUtf8(Kind.Icon)});
  }
  B.BindCaptions();
  return Result;
}

} // namespace Zelmar::Shell
