/*
 * Lets the user find a setting by typing words and takes them to its control. The constructor
 * builds one search entry per catalogue setting and indexes all of them once: the caption, its
 * translations, and texts gathered from the window such as hints, button text, group titles and
 * grid header labels. Each edit of the box runs Search. Search queries the index, reloads the
 * catalogue from the document image so the shown states are current, and fills the popup. A chosen
 * popup row is looked up through FFound, which Search left behind. Choose then switches page,
 * scrolls, focuses the control and briefly frames it with the mark.
 */
#include "Configurator/Shell/Window/SettingFinder.h"

#include "Configurator/Catalogue/ShowText.h"
#include "Configurator/Core/Language.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Window/HintHandler.h"
#include "Configurator/Shell/Window/SettingPopup.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <sstream>

namespace Zelmar::Shell {

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// A frame drawn over a control, which lets the mouse through to it.
class TMark : public QWidget {
public:
  // Parented to the top-level window so it can lie over a control on any page. It stays hidden
  // until ShowMark places it.
  explicit TMark(QWidget* AParent) : QWidget(AParent) {
    setObjectName("FoundSettingMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    // The 3-pixel pen is centred on the path, so insetting by 1.5 keeps the whole stroke inside
    // the widget.
    Painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  }
};

// The radio button of AButton's group that is checked, or AButton.
QWidget* CheckedRadio(QWidget* AButton) {
  // Only direct children of the button's parent are scanned, so a group means radios sharing one
  // parent. If none is checked, the given button itself is returned.
  if (!qobject_cast<QRadioButton*>(AButton) || !AButton->parentWidget()) return AButton;
  for (QRadioButton* Radio :
       AButton->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (Radio->isChecked()) return Radio;
  return AButton;
}

} // namespace

// The popup and the mark belong to the box's window, and the finder is a child of the box, so all
// three go when the window does.
TSettingFinder::TSettingFinder(QLineEdit* ABox, QTabWidget* APages, TQtControls& AControls,
                               const THintsManager& AHints, const TConfigAccessor& AImage)
    : QObject(ABox), FBox(ABox), FPages(APages), FControls(AControls), FHints(AHints),
      FImage(AImage), FSettings(Settings(FCatalogue)), FPopup(new TSettingPopup(ABox->window())),
      FMark(new TMark(ABox->window())), FMarkTimer(new QTimer(this)) {
  std::vector<TSearchEntry> Entries;
  Entries.reserve(FSettings.size());
  for (const TSetting& Setting : FSettings) {
    // Window texts are gathered only here, so a control that does not exist yet when the finder is
    // built adds no texts to the index.
    TSearchEntry Entry{Setting.Name, Setting.Caption, WindowTexts(Setting)};
    // Found by its caption in each of the program's languages, whichever the window speaks.
    for (const TLanguageRow& Language : Languages())
      if (Language.Translation)
        Entry.Translations.push_back(TrCaption(Setting.Caption, Language.Language));
    Entries.push_back(std::move(Entry));
  }
  // One entry was pushed per setting in order, so each index position the search returns is also a
  // position in FSettings.
  FIndex = std::make_unique<TSettingIndex>(Entries);

  // Single-shot and restarted by each ShowMark, so the mark disappears kMarkMs after the last
  // choice.
  FMarkTimer->setSingleShot(true);
  FMarkTimer->setInterval(kMarkMs);
  connect(FMarkTimer, &QTimer::timeout, this, [this] {
    if (FMark) FMark->hide();
  });
  FPopup->OnChoose = [this](int ARow) { Choose(ARow); };
  connect(FBox, &QLineEdit::textChanged, this, [this] { Search(); });
  FBox->installEventFilter(this);

  // The shortcut belongs to the window, so it works wherever the focus is. Selecting the box's
  // text lets new typing replace the old query.
  auto* Find = new QAction(this);
  Find->setShortcut(QKeySequence::Find);
  ABox->window()->addAction(Find);
  connect(Find, &QAction::triggered, this, [this] {
    FBox->setFocus(Qt::ShortcutFocusReason);
    FBox->selectAll();
  });
  // The hint is the placeholder followed by the shortcut in the platform's own notation, in
  // parentheses.
  FBox->setToolTip(QString("%1 (%2)").arg(FBox->placeholderText(),
                                          Find->shortcut().toString(QKeySequence::NativeText)));
}

TSettingFinder::~TSettingFinder() = default;

// A setting's control name, when it has one, takes precedence over the setting's own name.
QWidget* TSettingFinder::WidgetOf(const TSetting& ASetting) const {
  return FControls.Widget(ASetting.Control.empty() ? ASetting.Name : ASetting.Control);
}

std::vector<std::string> TSettingFinder::WindowTexts(const TSetting& ASetting) const {
  std::vector<std::string> Texts;
  // Blank and whitespace-only texts are dropped.
  const auto Add = [&Texts](const QString& AText) {
    if (!AText.trimmed().isEmpty()) Texts.push_back(AText.toStdString());
  };
  QWidget* Widget = WidgetOf(ASetting);
  if (!Widget) return Texts;
  // A table-cell setting has no hint key or button text of its own. It only takes the captions
  // around its table.
  if (!ASetting.Cell) {
    // The hints of the setting and of each of its items; the control's key names the item it
    // shows now.
    QString Key = THintHandler::HintKeyOf(Widget);
    // Strips the shown item from the key. For a key "Siren.On" with "On" among the items, chop
    // removes 3 characters and leaves "Siren", under which every item's hint is then looked up.
    for (const std::string& Item : ASetting.Items)
      if (Key.endsWith("." + Q(Item))) {
        Key.chop(static_cast<qsizetype>(Q(Item).size() + 1));
        break;
      }
    if (!Key.isEmpty()) {
      Add(FHints.GetHint(Key));
      for (const std::string& Item : ASetting.Items)
        Add(FHints.GetHint(Key + "." + Q(Item)));
    }
    if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget)) Add(Button->text());
  }
  // The captions around the control: the titles of its groups, the labels that head its row and
  // its column.
  for (QWidget* Inner = Widget; Inner && !Inner->isWindow(); Inner = Inner->parentWidget()) {
    if (const auto* Box = qobject_cast<const QGroupBox*>(Inner)) Add(Box->title());
    QWidget* Outer = Inner->parentWidget();
    const auto* Grid = Outer ? qobject_cast<const QGridLayout*>(Outer->layout()) : nullptr;
    // Negative when this level is not placed directly in its parent's grid layout, so that level
    // adds no header labels.
    const int Index = Grid ? Grid->indexOf(Inner) : -1;
    if (Index < 0) continue;
    int Row = 0, Column = 0, Rows = 0, Columns = 0;
    Grid->getItemPosition(Index, &Row, &Column, &Rows, &Columns);
    // Column 0 of the same row heads the row, and row 0 of the same column heads the column. A
    // widget is skipped when it is the control's own cell, and so is anything that is not a label.
    for (QLayoutItem* Item : {Grid->itemAtPosition(Row, 0), Grid->itemAtPosition(0, Column)})
      if (Item && Item->widget() != Inner)
        if (const auto* Label = qobject_cast<const QLabel*>(Item->widget())) Add(Label->text());
  }
  return Texts;
}

QString TSettingFinder::ShownCaption(const TSetting& ASetting) const {
  // With no caption, the setting's name is shown.
  if (ASetting.Caption.empty()) return Q(ASetting.Name);
  const QString Caption = TrShown(ASetting.Caption);
  if (!IsKeyLikeCaption(Caption.toStdString())) return Caption;
  // A caption that is a key ("ИзвещениеСиреной Задержка На Вход"): a check box's own text under
  // its group's title, as the window shows it, else the caption as words.
  const auto* Box = qobject_cast<const QCheckBox*>(WidgetOf(ASetting));
  if (!Box || Box->text().isEmpty()) return Q(CaptionAsWords(Caption.toStdString()));
  // The nearest enclosing group with a non-empty title gives "Title: Text". With no such group,
  // the check box's text alone is shown.
  for (const QWidget* Outer = Box->parentWidget(); Outer; Outer = Outer->parentWidget())
    if (const auto* Group = qobject_cast<const QGroupBox*>(Outer);
        Group && !Group->title().isEmpty())
      return Group->title() + ": " + Box->text();
  return Box->text();
}

// Reloads the catalogue from the current document image, so ShownState reports the values as they
// are now.
void TSettingFinder::LoadImage() { FCatalogue.Load(FImage.Data()); }

void TSettingFinder::Search() {
  if (!FPopup) return;
  FFound = FIndex->Find(FBox->text().toStdString());
  // The image is reloaded only when something was found. An empty result skips that work but still
  // reaches the popup with no rows.
  if (!FFound.empty()) LoadImage();
  std::vector<TSettingPopup::TRow> Rows;
  Rows.reserve(FFound.size());
  for (const std::size_t Index : FFound) {
    const TSetting& Setting = FSettings[Index];
    Rows.push_back({ShownCaption(Setting), TrShown(Setting.Page), Q(ShownState(Setting, false))});
  }
  FPopup->ShowRows(Rows, FBox);
}

void TSettingFinder::Choose(int ARow) {
  // Guards against a row that does not match the current FFound, including a negative one.
  if (ARow < 0 || static_cast<std::size_t>(ARow) >= FFound.size()) return;
  const TSetting& Setting = FSettings[FFound[static_cast<std::size_t>(ARow)]];
  QWidget* Widget = WidgetOf(Setting);
  if (!Widget) return;
  // Switches to the page that holds the control.
  for (int Page = 0; Page < FPages->count(); ++Page)
    if (FPages->widget(Page)->isAncestorOf(Widget)) FPages->setCurrentIndex(Page);
  // Pages larger than the window scroll: the control is brought into view.
  for (QWidget* Outer = Widget->parentWidget(); Outer; Outer = Outer->parentWidget())
    if (auto* Area = qobject_cast<QScrollArea*>(Outer)) Area->ensureWidgetVisible(Widget);
  // A cell setting selects its cell and frames the cell's rectangle, which is in the viewport's
  // co-ordinates. That is why the viewport is passed as the mark's reference.
  if (auto* Table = qobject_cast<QTableView*>(Widget); Table && Setting.Cell) {
    const QModelIndex Cell = Table->model()->index(Setting.Cell->Row, Setting.Cell->Column);
    Table->setCurrentIndex(Cell);
    Table->scrollTo(Cell);
    Table->setFocus(Qt::OtherFocusReason);
    ShowMark(Table->viewport(), Table->visualRect(Cell));
    return;
  }
  // For a radio group, the focus and the frame go to the checked option rather than the one the
  // setting names.
  QWidget* Focused = CheckedRadio(Widget);
  Focused->setFocus(Qt::OtherFocusReason);
  ShowMark(Focused, Focused->rect());
}

void TSettingFinder::ShowMark(QWidget* AParent, QRect ARect) {
  if (!FMark) return;
  QWidget* Window = FMark->parentWidget();
  // Maps the rectangle from AParent's co-ordinates into the window's co-ordinates, where the mark
  // lives.
  const QRect Over(AParent->mapTo(Window, ARect.topLeft()), ARect.size());
  // Grows the frame by 3 pixels on each side so it surrounds the control instead of covering its
  // edge.
  FMark->setGeometry(Over.adjusted(-3, -3, 3, 3));
  FMark->show();
  FMark->raise();
  FMarkTimer->start();
}

bool TSettingFinder::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Events for other objects, or events arriving once the popup is gone, pass untouched.
  if (AWatched != FBox || !FPopup) return false;
  switch (AEvent->type()) {
  case QEvent::KeyPress: {
    const auto& Key = *static_cast<QKeyEvent*>(AEvent);
    // Down opens the list again once Escape has closed it.
    if (Key.key() == Qt::Key_Down && !FPopup->isVisible() && !FBox->text().isEmpty()) {
      Search();
      return true;
    }
    // The popup decides whether it uses the key, such as moving through rows. Keys it does not use
    // reach the box.
    return FPopup->HandleKey(Key);
  }
  case QEvent::FocusIn:
    // Coming back to a box that still has text shows the results again.
    if (!FBox->text().isEmpty()) Search();
    break;
  case QEvent::FocusOut:
    FPopup->hide();
    break;
  default:
    break;
  }
  // Focus events still reach the box.
  return false;
}

} // namespace Zelmar::Shell
