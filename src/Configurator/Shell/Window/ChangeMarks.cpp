#include "Configurator/Shell/Window/ChangeMarks.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Pages/Pages.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/Settings.h"

#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <sstream>

namespace Zelmar::Shell {

namespace {

// "Action.4.2" -> {"Action", 4, 2}; the number parts of a table cell's setting name.
std::vector<std::string> Parts(const std::string& AName) {
  std::vector<std::string> Result;
  std::stringstream Stream(AName);
  for (std::string Part; std::getline(Stream, Part, '.');)
    Result.push_back(Part);
  return Result;
}

} // namespace

TChangeMarks::TChangeMarks(TConfigurator& AWindow, TQtControls& AControls, QTabWidget* APages)
    : FWindow(AWindow), FControls(AControls), FPages(APages) {
  for (int Tab = 0; Tab < FPages->count(); ++Tab)
    FCaptions << FPages->tabText(Tab);
  FCounts.assign(static_cast<std::size_t>(FPages->count()), 0);
}

void TChangeMarks::SetBaseline(std::span<const std::uint8_t> AImage) {
  FBase.Load(AImage);
  FShown.reset();
  Refresh();
}

void TChangeMarks::Refresh() {
  const TConfigAccessor::TData& Image = FWindow.Config().Data();
  if (FShown && *FShown == Image) return;
  FShown = Image;
  FNow.Load(Image);
  Unmark();
  std::fill(FCounts.begin(), FCounts.end(), 0);
  std::vector<std::string> PageOf;
  for (const auto& Form : FWindow.Forms())
    PageOf.push_back(PageCaption(*Form));
  for (const TDifference& Difference : FindDifferences(FBase, FNow)) {
    const auto Page = std::find(PageOf.begin(), PageOf.end(), Difference.Page);
    if (Page != PageOf.end()) ++FCounts[static_cast<std::size_t>(Page - PageOf.begin())];
    Mark(Difference.Name, TrQ("Window", "Было: ") +
                              QString::fromStdString(ListedValue(Difference, Difference.First)));
  }
  for (int Tab = 0; Tab < FCaptions.size(); ++Tab) {
    const int Count = FCounts[static_cast<std::size_t>(Tab)];
    // The count on a line of its own: the tabs fill the window's least width already.
    FPages->setTabText(Tab, Count == 0 ? FCaptions[Tab]
                                       : QString("%1\n(%2)").arg(FCaptions[Tab]).arg(Count));
  }
}

void TChangeMarks::Unmark() {
  for (const QPointer<QWidget>& Widget : FMarkedWidgets)
    if (Widget) {
      Widget->setPalette(QPalette());
      Widget->setAutoFillBackground(false);
      Widget->setProperty(kOldValueProperty, QVariant());
    }
  FMarkedWidgets.clear();
  for (const TCellMark& Mark : FMarkedCells)
    if (Mark.Cell.Row < Mark.Grid->RowCount() &&
        Mark.Cell.Column < static_cast<int>(Mark.Grid->Columns().size()))
      Mark.Grid->SetCellOldValue(Mark.Cell, {});
  FMarkedCells.clear();
}

void TChangeMarks::Mark(const std::string& AName, const QString& AOldValue) {
  // The tables' cells are named "Action.E.O", "OutputCondition.O", "Notify.E.N", "Sms.E".
  const std::vector<std::string> Name = Parts(AName);
  const auto Number = [&Name](std::size_t AIndex) { return std::stoi(Name[AIndex]); };
  if (Name[0] == "Action" && Name.size() == 3)
    return MarkCell("OutputActions", {Number(1), Number(2)}, AOldValue);
  if (Name[0] == "Notify" && Name.size() == 3)
    return MarkCell("Notifications", {Number(1), Number(2)}, AOldValue);
  if (Name[0] == "Sms" && Name.size() == 2) return MarkCell("SmsTexts", {Number(1), 1}, AOldValue);
  if (Name[0] == "OutputCondition" && Name.size() == 2) {
    // The output's column: whichever of its rows is ticked tells the condition.
    if (auto* Grid = dynamic_cast<TQtGrid*>(FControls.Find("OutputConditions")))
      for (int Row = 0; Row < Grid->RowCount(); ++Row)
        MarkCell("OutputConditions", {Row, Number(1)}, AOldValue);
    return;
  }
  if (QWidget* Widget = FControls.Widget(AName)) return MarkWidget(Widget, AOldValue);
  // A group of radio buttons goes by the beginning their names share: a button is the group's
  // whose name no other setting's name begins longer (so "AccessMode" is not "AccessModeX"'s).
  if (FSettingNames.empty())
    for (const TSetting& Setting : Settings(FNow))
      FSettingNames.push_back(Setting.Name);
  for (const std::string& Control : FControls.Names()) {
    auto* Radio = qobject_cast<QRadioButton*>(FControls.Widget(Control));
    if (!Radio || !Control.starts_with(AName)) continue;
    const bool Longer = std::any_of(FSettingNames.begin(), FSettingNames.end(), [&](auto& AOther) {
      return AOther.size() > AName.size() && Control.starts_with(AOther);
    });
    if (!Longer) MarkWidget(Radio, AOldValue);
  }
}

void TChangeMarks::MarkWidget(QWidget* AWidget, const QString& AOldValue) {
  // Every role a control may paint its background with, whatever its kind.
  QPalette Palette = AWidget->palette();
  for (const QPalette::ColorRole Role : {QPalette::Base, QPalette::Window, QPalette::Button})
    Palette.setColor(Role, ChangedTint());
  // Dark text on it, but a disabled control's text stays as grey as its neighbours'.
  for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
    for (const QPalette::ColorRole Role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      Palette.setColor(Group, Role, Qt::black);
  AWidget->setPalette(Palette);
  AWidget->setAutoFillBackground(true);
  AWidget->setProperty(kOldValueProperty, AOldValue);
  FMarkedWidgets.emplace_back(AWidget);
}

void TChangeMarks::MarkCell(const std::string& AGrid, const TGridCell& ACell,
                            const QString& AOldValue) {
  auto* Grid = dynamic_cast<TQtGrid*>(FControls.Find(AGrid));
  if (!Grid || ACell.Row >= Grid->RowCount() ||
      ACell.Column >= static_cast<int>(Grid->Columns().size()))
    return;
  Grid->SetCellOldValue(ACell, AOldValue);
  FMarkedCells.push_back({Grid, ACell});
}

} // namespace Zelmar::Shell
