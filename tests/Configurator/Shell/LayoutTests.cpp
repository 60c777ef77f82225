// The window's layout on the offscreen platform: at its minimum size and at its default size
// every text of every page is whole and no two widgets lie on each other; the outputs page keeps
// its mode boxes over their columns; the static captions carry their hints; the keys.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Core/Hints.h"
#include "Configurator/Core/Language.h"
#include "Configurator/Shell/Controls/Fonts.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Simulator/UnitServer.h"
#include "Support/WindowSettings.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace Zelmar::Shell {
namespace {

constexpr QSize kMinimumSize{879, 632};
constexpr int kWaitMs = 20000; // bounded: a hang fails instead of stalling
// Rounding of text widths between the layout's size hints and the metrics here.
constexpr int kSlack = 1;

QString Describe(const QWidget* AWidget, const QString& AText = {}) {
  QString Name =
      AWidget->objectName().isEmpty() ? AWidget->metaObject()->className() : AWidget->objectName();
  if (!AText.isEmpty()) Name += " \"" + AText + "\"";
  return Name;
}

// Everything found wrong on one page, one line each.
class TLayoutFaults {
public:
  explicit TLayoutFaults(const QString& APage) : FPage(APage) {}

  void Add(const QWidget* AWidget, const QString& AText, const QString& AWhy) {
    FLines << QString("%1: %2: %3").arg(FPage, Describe(AWidget, AText), AWhy);
  }
  QString Text() const { return FLines.join('\n'); }
  bool Empty() const { return FLines.isEmpty(); }

  // A one-line text needs ANeeded pixels and has AHas.
  void Width(const QWidget* AWidget, const QString& AText, int ANeeded, int AHas) {
    if (ANeeded > AHas + kSlack)
      Add(AWidget, AText, QString("needs %1 px, has %2").arg(ANeeded).arg(AHas));
  }
  // A text that may wrap within ARect (or stays on its lines when AWrap is false).
  void Block(const QWidget* AWidget, const QFontMetrics& AMetrics, const QString& AText,
             const QRect& ARect, bool AWrap) {
    const int Flags = AWrap ? Qt::TextWordWrap : 0;
    const QRect Needed = AMetrics.boundingRect(QRect(0, 0, ARect.width(), 10000), Flags, AText);
    if (Needed.width() > ARect.width() + kSlack || Needed.height() > ARect.height() + kSlack)
      Add(AWidget, AText,
          QString("needs %1x%2 px, has %3x%4")
              .arg(Needed.width())
              .arg(Needed.height())
              .arg(ARect.width())
              .arg(ARect.height()));
  }

private:
  QString FPage;
  QStringList FLines;
};

void CheckLabel(const QLabel* ALabel, TLayoutFaults& AFaults) {
  if (ALabel->text().isEmpty() || !ALabel->pixmap().isNull() || Qt::mightBeRichText(ALabel->text()))
    return;
  const int Margin = ALabel->margin() + std::max(ALabel->indent(), 0);
  const QRect Room = ALabel->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
  AFaults.Block(ALabel, ALabel->fontMetrics(), ALabel->text(), Room, ALabel->wordWrap());
}

void CheckButton(const QAbstractButton* AButton, TLayoutFaults& AFaults) {
  const QString Text = AButton->text();
  if (Text.isEmpty()) return;
  const QFontMetrics Metrics = AButton->fontMetrics();
  const int TextWidth = Metrics.horizontalAdvance(Text);
  QStyleOptionButton Option;
  Option.initFrom(AButton);
  Option.text = Text;
  Option.icon = AButton->icon();
  Option.iconSize = AButton->iconSize();
  QStyle* Style = AButton->style();
  if (const auto* Tool = qobject_cast<const QToolButton*>(AButton)) {
    // As the common style lays out a tool button's label inside its frame.
    const int Frame = Style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Tool);
    const QRect Room = Tool->rect().adjusted(Frame, Frame, -Frame, -Frame);
    const QSize Icon = Tool->icon().isNull() ? QSize() : Tool->iconSize();
    switch (Tool->toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
      AFaults.Width(Tool, Text, std::max(TextWidth, Icon.width()), Room.width());
      if (Icon.height() + 4 + Metrics.height() > Room.height() + kSlack)
        AFaults.Add(Tool, Text, "text under the icon is cut off below");
      break;
    case Qt::ToolButtonTextBesideIcon:
      AFaults.Width(Tool, Text, Icon.width() + 4 + TextWidth, Room.width());
      break;
    case Qt::ToolButtonIconOnly:
      break;
    default:
      AFaults.Width(Tool, Text, TextWidth, Room.width());
    }
    return;
  }
  QStyle::SubElement Contents = QStyle::SE_PushButtonContents;
  int Needed = TextWidth;
  if (qobject_cast<const QCheckBox*>(AButton)) Contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(AButton)) Contents = QStyle::SE_RadioButtonContents;
  if (!AButton->icon().isNull()) Needed += AButton->iconSize().width() + 4;
  const QRect Room = Style->subElementRect(Contents, &Option, AButton);
  AFaults.Width(AButton, Text, Needed, Room.width());
  if (Metrics.height() > Room.height() + kSlack) AFaults.Add(AButton, Text, "cut off in height");
}

void CheckCombo(const QComboBox* ACombo, TLayoutFaults& AFaults) {
  QStyleOptionComboBox Option;
  Option.initFrom(ACombo);
  Option.editable = ACombo->isEditable();
  Option.frame = ACombo->hasFrame();
  Option.currentText = ACombo->currentText();
  const QRect Field = ACombo->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                      QStyle::SC_ComboBoxEditField, ACombo);
  const int Room = Field.width() - 2; // the label is drawn a pixel in from each side
  QStringList Texts{ACombo->currentText()};
  for (int Item = 0; Item < ACombo->count(); ++Item)
    Texts << ACombo->itemText(Item);
  Texts.removeDuplicates();
  for (const QString& Text : Texts)
    if (!Text.isEmpty())
      AFaults.Width(ACombo, Text, ACombo->fontMetrics().horizontalAdvance(Text), Room);
}

void CheckGroupBox(const QGroupBox* ABox, TLayoutFaults& AFaults) {
  if (ABox->title().isEmpty()) return;
  QStyleOptionGroupBox Option;
  Option.initFrom(ABox);
  Option.text = ABox->title();
  Option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  Option.textAlignment = ABox->alignment();
  const QRect Label =
      ABox->style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxLabel, ABox);
  AFaults.Width(ABox, ABox->title(), Label.right() + 1, ABox->width());
}

void CheckHeader(const QHeaderView* AHeader, TLayoutFaults& AFaults) {
  if (AHeader->orientation() != Qt::Horizontal || !AHeader->model()) return;
  const int Margin = AHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, AHeader);
  const QFontMetrics Metrics = AHeader->fontMetrics();
  const bool Wrap = AHeader->defaultAlignment().toInt() & Qt::TextWordWrap;
  const int Visible = AHeader->viewport()->width();
  for (int Column = 0; Column < AHeader->count(); ++Column) {
    if (AHeader->isSectionHidden(Column)) continue;
    const QString Text =
        AHeader->model()->headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int Left = AHeader->sectionViewportPosition(Column);
    const int Width = AHeader->sectionSize(Column);
    if (Left < 0 || Left + Width > Visible + kSlack)
      AFaults.Add(AHeader, Text, "the column is not wholly in view");
    AFaults.Block(AHeader, Metrics, Text,
                  QRect(0, 0, Width - 2 * Margin, AHeader->height() - 2 * Margin), Wrap);
  }
}

void CheckTabBar(const QTabBar* ABar, TLayoutFaults& AFaults) {
  for (int Tab = 0; Tab < ABar->count(); ++Tab) {
    const QString Text = ABar->tabText(Tab);
    const QRect Rect = ABar->tabRect(Tab);
    // A caption may have a second line (a count of changes); each line must be whole.
    const QSize Lines = ABar->fontMetrics().size(0, Text);
    int Needed = Lines.width();
    if (!ABar->tabIcon(Tab).isNull()) Needed += ABar->iconSize().width() + 4;
    AFaults.Width(ABar, Text, Needed, Rect.width());
    if (Lines.height() > Rect.height()) AFaults.Add(ABar, Text, "cut off in height");
    if (!ABar->rect().contains(Rect)) AFaults.Add(ABar, Text, "the tab is not wholly in view");
  }
}

// Inside a table or a text, which scroll their content; the window's page area is measured as
// any other parent.
bool InScrolledContent(const QWidget* AWidget) {
  for (const QWidget* Parent = AWidget->parentWidget(); Parent; Parent = Parent->parentWidget())
    if (const auto* Area = qobject_cast<const QAbstractScrollArea*>(Parent->parentWidget()))
      if (Area->viewport() == Parent && !qobject_cast<const QScrollArea*>(Area)) return true;
  return false;
}

void CheckScrollBar(const QScrollBar* ABar, TLayoutFaults& AFaults) {
  const QAbstractScrollArea* Area = nullptr;
  for (const QWidget* Parent = ABar->parentWidget(); Parent && !Area;
       Parent = Parent->parentWidget())
    Area = qobject_cast<const QAbstractScrollArea*>(Parent);
  if (!Area) return; // a slider of its own
  const bool Table =
      qobject_cast<const QAbstractItemView*>(Area) || qobject_cast<const QPlainTextEdit*>(Area);
  if (!Table)
    AFaults.Add(Area, {}, "needs a scroll bar");
  else if (ABar->orientation() == Qt::Horizontal)
    AFaults.Add(Area, {}, "scrolls sideways");
}

// Visible children of AParent that are laid out in it (not windows, not scrolled content).
QList<QWidget*> PlacedChildren(const QWidget* AParent) {
  QList<QWidget*> Result;
  for (QObject* Child : AParent->children())
    if (auto* Widget = qobject_cast<QWidget*>(Child);
        Widget && !Widget->isWindow() && Widget->isVisible())
      Result << Widget;
  return Result;
}

QString TextOf(const QWidget* AWidget) {
  if (const auto* Label = qobject_cast<const QLabel*>(AWidget)) return Label->text();
  if (const auto* Button = qobject_cast<const QAbstractButton*>(AWidget)) return Button->text();
  if (const auto* Box = qobject_cast<const QGroupBox*>(AWidget)) return Box->title();
  return {};
}

// The faults of the window as shown now.
QString LayoutFaults(TMainForm& AWindow, const QString& APage) {
  TLayoutFaults Faults(APage);
  QList<QWidget*> Widgets = AWindow.findChildren<QWidget*>();
  Widgets << &AWindow;
  for (QWidget* Widget : Widgets) {
    if (!Widget->isVisible() || Widget->window() != &AWindow) continue;
    if (auto* Label = qobject_cast<QLabel*>(Widget)) CheckLabel(Label, Faults);
    if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) CheckButton(Button, Faults);
    if (auto* Combo = qobject_cast<QComboBox*>(Widget)) CheckCombo(Combo, Faults);
    if (auto* Box = qobject_cast<QGroupBox*>(Widget)) CheckGroupBox(Box, Faults);
    if (auto* Header = qobject_cast<QHeaderView*>(Widget)) CheckHeader(Header, Faults);
    if (auto* Bar = qobject_cast<QTabBar*>(Widget)) CheckTabBar(Bar, Faults);
    if (auto* Bar = qobject_cast<QScrollBar*>(Widget)) CheckScrollBar(Bar, Faults);
    if (Widget != &AWindow && !InScrolledContent(Widget) &&
        !Widget->parentWidget()->rect().contains(Widget->geometry()))
      Faults.Add(Widget, TextOf(Widget), "sticks out of " + Describe(Widget->parentWidget()));
    const QList<QWidget*> Children = PlacedChildren(Widget);
    for (int A = 0; A < Children.size(); ++A)
      for (int B = A + 1; B < Children.size(); ++B)
        if (Children[A]->geometry().intersects(Children[B]->geometry()))
          Faults.Add(Children[A], TextOf(Children[A]),
                     "overlaps " + Describe(Children[B], TextOf(Children[B])));
  }
  return Faults.Text();
}

class WindowLayout : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Testing::UseOwnWindowSettings(Folder, "LayoutTests");
  }
  void TearDown() override { QSettings().clear(); }

  std::unique_ptr<TMainForm> Open() {
    auto Window = std::make_unique<TMainForm>(Hints);
    Window->User().OnMessage = [this](TMessageKind, const QString& AText, const QString&) {
      Boxes << AText;
    };
    Window->User().OnAsk = [](const QString&) { return anNo; };
    Window->User().OnChooseFile = [this](bool ASave) {
      Choices << ASave;
      return std::optional<std::string>();
    };
    Window->Start({});
    Window->show();
    return Window;
  }
  // Lays the window out at ASize; whether it took that size.
  static bool ShowAt(TMainForm& AWindow, QSize ASize, int APage) {
    AWindow.resize(ASize);
    AWindow.Pages()->setCurrentIndex(APage);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return AWindow.size() == ASize;
  }

  QTemporaryDir Folder;
  TFontsManager Fonts;
  THintsManager Hints{"Zelmar720Hints.xml", "Russian"};
  QStringList Boxes;
  QList<bool> Choices;
};

// The window in each of its languages: a translation may be longer than the Russian text.
class WindowLayoutInLanguage : public WindowLayout, public testing::WithParamInterface<TLanguage> {
protected:
  void SetUp() override {
    WindowLayout::SetUp();
    ASSERT_TRUE(SetLanguage(GetParam()));
    if (QTranslator* Translator = ProgramTranslator())
      QCoreApplication::installTranslator(Translator);
  }
  void TearDown() override {
    if (QTranslator* Translator = ProgramTranslator())
      QCoreApplication::removeTranslator(Translator);
    SetLanguage(TLanguage::Russian);
    WindowLayout::TearDown();
  }
};

TEST_P(WindowLayoutInLanguage, EveryTextIsWholeAndNothingOverlapsAtTheMinimumAndTheDefaultSize) {
  auto Window = Open();
  // The window speaks the language under test.
  EXPECT_EQ(Window->Pages()->tabText(0) == "Входы", GetParam() == TLanguage::Russian);
  const QSize Default = Window->size();
  EXPECT_EQ(Window->minimumSize(), kMinimumSize) << "on a screen that has the room";
  EXPECT_GE(Default.width(), kMinimumSize.width());
  EXPECT_GE(Default.height(), kMinimumSize.height());
  EXPECT_EQ(Window->font().pointSize(), 8);
  for (const QSize Size : {kMinimumSize, Default})
    for (int Page = 0; Page < Window->Pages()->count(); ++Page) {
      const QString Name = QString("%1x%2 %3")
                               .arg(Size.width())
                               .arg(Size.height())
                               .arg(Window->Pages()->tabText(Page));
      EXPECT_TRUE(ShowAt(*Window, Size, Page))
          << Name.toStdString() << ": the window does not fit, it is " << Window->width() << "x"
          << Window->height();
      const QString Faults = LayoutFaults(*Window, Name);
      EXPECT_TRUE(Faults.isEmpty()) << Faults.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLayoutInLanguage,
                         testing::Values(TLanguage::Russian, TLanguage::Ukrainian,
                                         TLanguage::English),
                         [](const testing::TestParamInfo<TLanguage>& AInfo) {
                           return LanguageCode(AInfo.param);
                         });

TEST_F(WindowLayout, TabsCountingTheirChangedSettingsStillFit) {
  auto Window = Open();
  // An image far from the factory one, so that every page counts in two or three digits.
  Window->Document().LoadImage(std::vector<std::uint8_t>(kConfigSize, 0x5A));
  Window->UpdateActions();
  for (int Page = 0; Page + 1 < Window->Pages()->count(); ++Page)
    EXPECT_TRUE(Window->Pages()->tabText(Page).contains(QRegularExpression(R"(\n\(\d+\)$)")))
        << Window->Pages()->tabText(Page).toStdString();
  ASSERT_TRUE(ShowAt(*Window, kMinimumSize, 1));
  const QString Faults = LayoutFaults(*Window, "counted tabs");
  EXPECT_TRUE(Faults.isEmpty()) << Faults.toStdString();
}

// The left and right edges of a column of a table, on screen.
std::pair<int, int> ColumnSpan(const QTableView* ATable, int AColumn) {
  const QHeaderView* Header = ATable->horizontalHeader();
  const int Left =
      ATable->viewport()->mapToGlobal(QPoint(Header->sectionViewportPosition(AColumn), 0)).x();
  return {Left, Left + Header->sectionSize(AColumn)};
}

TEST_F(WindowLayout, OutputModesStandOverTheirColumnsAndBothTablesLineUp) {
  auto Window = Open();
  const QSize Default = Window->size();
  auto* Actions = qobject_cast<QTableView*>(Window->Controls().Widget("OutputActions"));
  auto* Conditions = qobject_cast<QTableView*>(Window->Controls().Widget("OutputConditions"));
  ASSERT_TRUE(Actions && Conditions);
  for (const QSize Size : {kMinimumSize, Default, QSize(1400, 900)}) {
    ShowAt(*Window, Size, 1);
    const std::string At = std::to_string(Size.width()) + " px";
    for (int Column = 0; Column <= 6; ++Column)
      EXPECT_EQ(ColumnSpan(Actions, Column), ColumnSpan(Conditions, Column))
          << At << ", column " << Column;
    for (int Output = 1; Output <= 6; ++Output) {
      QWidget* Mode = Window->Controls().Widget("OutputMode" + std::to_string(Output));
      const int Centre = Mode->mapToGlobal(Mode->rect().center()).x();
      const auto [Left, Right] = ColumnSpan(Actions, Output);
      EXPECT_TRUE(Centre > Left && Centre < Right)
          << At << ": the mode box of output " << Output << " is centred at " << Centre
          << ", its column runs from " << Left << " to " << Right;
    }
  }
}

TEST_F(WindowLayout, PictogramsOfTheActionsAreDrawnLegibly) {
  auto Window = Open();
  ShowAt(*Window, kMinimumSize, 1);
  auto* Actions = qobject_cast<QTableView*>(Window->Controls().Widget("OutputActions"));
  auto& Grid = Window->Controls().Grid("OutputActions");
  // "Постановка: Под охрану" switches output 2 on: a level pictogram, no digits.
  const TGridCell Cell{18, 2};
  ASSERT_FALSE(Grid.CellText(Cell).empty());
  ASSERT_EQ(QString::fromStdString(Grid.CellText(Cell)).count(QRegularExpression("[0-9]")), 0);
  Actions->scrollTo(Actions->model()->index(Cell.Row, Cell.Column));
  QApplication::processEvents();
  const QRect Rect = Actions->visualRect(Actions->model()->index(Cell.Row, Cell.Column));
  const QImage Image = Actions->viewport()->grab(Rect).toImage();
  int Top = Image.height(), Bottom = -1;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 2; X < Image.width() - 2; ++X)
      if (qGray(Image.pixel(X, Y)) < 100) {
        Top = std::min(Top, Y);
        Bottom = std::max(Bottom, Y);
      }
  ASSERT_GE(Bottom, 0) << "nothing drawn in the cell";
  EXPECT_GE(Bottom - Top + 1, 10) << "the pictogram is too small to read";
  EXPECT_LT(Bottom, Image.height() - 1) << "the pictogram is cut off below";
}

TEST_F(WindowLayout, TheAboutPageKeepsItsHeadingTogetherAtTheTop) {
  auto Window = Open();
  for (const QSize Size : {kMinimumSize, Window->size()}) {
    ShowAt(*Window, Size, 9);
    ASSERT_FALSE(Window->DebugLog()->isVisible());
    QList<QLabel*> Labels;
    for (QLabel* Label : Window->Pages()->widget(9)->findChildren<QLabel*>())
      if (Label->isVisible()) Labels << Label;
    ASSERT_EQ(Labels.size(), 4) << "logo, title, version, date";
    std::sort(Labels.begin(), Labels.end(), [](QLabel* A, QLabel* B) { return A->y() < B->y(); });
    EXPECT_LE(Labels.front()->y(), 12);
    for (int k = 1; k < Labels.size(); ++k)
      EXPECT_LE(Labels[k]->y() - Labels[k - 1]->geometry().bottom(), 10)
          << "gap above " << Labels[k]->text().toStdString();
  }
}

// The unit beside an edit and the caption of a check box or button are the page's own: the window
// shows what the pages give their controls without a window, as the command line sees them.
TEST_F(WindowLayout, EditsShowTheirSettingsUnitsAndBoxesThePagesCaptions) {
  auto Window = Open();
  THeadlessPages Headless;
  int Units = 0;
  for (const TSetting& Setting : Settings(Headless)) {
    auto* Edit = qobject_cast<QAbstractSpinBox*>(Window->Controls().Widget(Setting.Name));
    if (Setting.Unit.empty() || !Edit) continue; // a track shows its unit on its scale
    QStringList Beside;
    for (const QLabel* Label :
         Edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      Beside << Label->text();
    EXPECT_TRUE(Beside.contains(TrShown(Setting.Unit))) << Setting.Name << ": " << Setting.Unit;
    ++Units;
  }
  EXPECT_GT(Units, 30);
  int Captions = 0;
  for (const std::string& Name : Headless.Controls.Names()) {
    std::string Caption;
    if (auto* Box = dynamic_cast<ICheckBox*>(Headless.Controls.Find(Name)))
      Caption = Box->Caption();
    if (auto* Button = dynamic_cast<IPushButton*>(Headless.Controls.Find(Name)))
      Caption = Button->Caption();
    auto* Shown = qobject_cast<QAbstractButton*>(Window->Controls().Widget(Name));
    if (Caption.empty() || !Shown) continue;
    EXPECT_EQ(Shown->text(), TrShown(Caption)) << Name;
    ++Captions;
  }
  // The check boxes of the keys, system, inputs and access pages and the two locking buttons.
  EXPECT_GT(Captions, 40);
}

// The captions of rows and columns the layouts place for controls are the pages' own: each shows
// the caption the page's editor gives its control without a window, as the command line sees it.
TEST_F(WindowLayout, RowAndColumnCaptionsAreThePagesOwn) {
  auto Window = Open();
  THeadlessPages Headless;
  int Captions = 0;
  for (const std::string& Name : Headless.Controls.Names()) {
    auto* Control = dynamic_cast<TQtControlBase*>(Window->Controls().Find(Name));
    const QLabel* Shown = Control ? Control->CaptionLabel() : nullptr;
    if (!Shown) continue;
    const std::string Caption = Headless.Controls.Find(Name)->Label();
    EXPECT_FALSE(Caption.empty()) << Name;
    EXPECT_EQ(Shown->text(), TrShown(Caption)) << Name;
    EXPECT_EQ(Shown->property(kHintKeyProperty).toString().toStdString(), Caption) << Name;
    // A track named by its caption beside it shows that caption's hint over it too.
    if (auto* Track = dynamic_cast<ITrackBar*>(Window->Controls().Find(Name))) {
      EXPECT_EQ(Track->Hint(), Caption) << Name;
    }
    ++Captions;
  }
  // The engine, system, access and GPS pages' rows, the inputs' and numbers' columns.
  EXPECT_GT(Captions, 40);
}

TEST_F(WindowLayout, StaticCaptionsShowTheHintsWrittenForThem) {
  auto Window = Open();
  for (const QString Caption : {"Порог предупреждения", "Время на выход (задержка постановки)",
                                "Режим работы GPS", "Номера телефонов"}) {
    QWidget* Found = nullptr;
    for (QLabel* Label : Window->findChildren<QLabel*>())
      if (Label->text() == Caption) Found = Label;
    for (QGroupBox* Box : Window->findChildren<QGroupBox*>())
      if (Box->title() == Caption) Found = Box;
    ASSERT_NE(Found, nullptr) << Caption.toStdString();
    const QString Hint = Hints.GetHint(Caption);
    ASSERT_NE(Hint, Caption) << "a hint is written for " << Caption.toStdString();
    EXPECT_EQ(Window->HintAt(Found, Found->mapToGlobal(QPoint(2, 2))), Hint)
        << Caption.toStdString();
  }
  // The two tracks of a pair have no editor of their own to name them: they carry their caption.
  for (const char* Track : {"AccelerometerWarning", "BuiltInShockWarning"}) {
    QWidget* Widget = Window->Controls().Widget(Track);
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Window->HintAt(Widget, Widget->mapToGlobal(QPoint(2, 2))),
              Hints.GetHint("Порог предупреждения"))
        << Track;
  }
}

TEST_F(WindowLayout, KeysRunTheDocumentAndDeviceActions) {
  auto Window = Open();
  EXPECT_EQ(Window->Actions().acLoadConfig->toolTip(), "Вычитать (Ctrl+R)");
  EXPECT_EQ(Window->Actions().acStoreConfig->toolTip(), "Записать (Ctrl+Shift+W)");
  EXPECT_EQ(Window->Actions().acOpen->toolTip(), "Открыть (Ctrl+O)");
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  QTest::keyClick(Window.get(), Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Choices, (QList<bool>{false, true})) << "open, then save as";
  Window->Actions().acSave->setEnabled(true);
  QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Choices.size(), 3) << "an unnamed document is saved under a name chosen";

  Simulator::TUnitOptions Options;
  Options.ConfigFile = Folder.filePath("unit.img").toStdString();
  Simulator::TUnitServer Unit(Options);
  Window->AddPort("Демо-блок", QString::fromStdString(Unit.Path()), true);
  Window->UpdateActions();
  QTest::keyClick(Window.get(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Boxes.contains("Конфигурация успешно вычитана"); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->Busy(); }, kWaitMs));
  Window->UpdateActions();
  // The unit's zeros come in corrected: the write shows what it changes, and the user goes on.
  Window->User().OnConfirmWrite = [](const QString&) { return true; };
  QTest::keyClick(Window.get(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Boxes.contains("Конфигурация успешно записана"); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window->Busy(); }, kWaitMs));
}

TEST_F(WindowLayout, TheRibbonIsReachedByTabAndStaysPutWhenAFirmwareFileIsChosen) {
  auto Window = Open();
  ShowAt(*Window, kMinimumSize, 0);
  QList<QToolButton*> Buttons;
  for (QToolButton* Button : Window->findChildren<QToolButton*>())
    if (Button->defaultAction() && Button->defaultAction() != Window->Actions().acCancelCommand)
      Buttons << Button;
  ASSERT_EQ(Buttons.size(), 14);
  QStringList Captions;
  for (QToolButton* Button : Buttons)
    Captions << Button->text();
  EXPECT_TRUE(Captions.contains("Сохранить как...")) << Captions.join(", ").toStdString();
  QList<QPoint> Before;
  for (QToolButton* Button : Buttons) {
    EXPECT_TRUE(Button->focusPolicy() & Qt::TabFocus) << Button->text().toStdString();
    Before << Button->mapToGlobal(QPoint());
  }
  const QString Path = Folder.filePath(QString("прошивка-") + QString(120, 'x') + ".bin");
  Window->SetFirmwareFileName(Path);
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  for (int k = 0; k < Buttons.size(); ++k)
    EXPECT_EQ(Buttons[k]->mapToGlobal(QPoint()), Before[k]) << Buttons[k]->text().toStdString();
  QLabel* Label = Window->FirmwareLabel();
  EXPECT_TRUE(Label->isEnabled());
  EXPECT_EQ(Window->HintAt(Label, Label->mapToGlobal(QPoint(2, 2))), Path) << "the whole path";
  TLayoutFaults Faults("ribbon");
  CheckLabel(Label, Faults);
  EXPECT_TRUE(Faults.Empty()) << Faults.Text().toStdString();
  EXPECT_TRUE(Label->text().startsWith("прошивка-")) << Label->text().toStdString();
}

// Set in a program of the test's own that runs on an emulated screen, "WIDTHxHEIGHT at SCALE".
constexpr const char* kScreenVariable = "ZELMAR720_TEST_SCREEN";

// What of the window lies outside the area the screen has for it, or out of sight in the window.
QString ScreenFaults(TMainForm& AWindow, const QString& AAt) {
  QStringList Faults;
  const QRect Available = AWindow.screen()->availableGeometry();
  if (!Available.contains(AWindow.frameGeometry()))
    Faults << QString("%1: the window (%2,%3 %4x%5) is not within the screen's %6x%7")
                  .arg(AAt)
                  .arg(AWindow.frameGeometry().x())
                  .arg(AWindow.frameGeometry().y())
                  .arg(AWindow.frameGeometry().width())
                  .arg(AWindow.frameGeometry().height())
                  .arg(Available.width())
                  .arg(Available.height());
  const QSize Frame = AWindow.frameGeometry().size() - AWindow.size();
  if (AWindow.minimumWidth() + Frame.width() > Available.width() ||
      AWindow.minimumHeight() + Frame.height() > Available.height())
    Faults << QString("%1: the least size %2x%3 exceeds the screen")
                  .arg(AAt)
                  .arg(AWindow.minimumWidth())
                  .arg(AWindow.minimumHeight());
  QStatusBar* Status = AWindow.statusBar();
  if (!Status->isVisible() || !AWindow.rect().contains(Status->geometry()))
    Faults << AAt + ": the status bar is out of sight";
  auto* Area = AWindow.findChild<QScrollArea*>("PageArea");
  if (!Area) return Faults.join('\n') + "\n" + AAt + ": the pages have no area to scroll in";
  const QRect AreaInWindow(Area->mapTo(&AWindow, QPoint()), Area->size());
  if (!AWindow.rect().contains(AreaInWindow) || AreaInWindow.intersects(Status->geometry()))
    Faults << AAt + ": the page area is not wholly in sight";
  // Every control of every page is brought into sight by scrolling.
  QWidget* Viewport = Area->viewport();
  for (int Page = 0; Page < AWindow.Pages()->count(); ++Page) {
    AWindow.Pages()->setCurrentIndex(Page);
    QApplication::processEvents();
    for (QWidget* Control : AWindow.Pages()->currentWidget()->findChildren<QWidget*>()) {
      if (!Control->isVisible() || Control->focusPolicy() == Qt::NoFocus || Control->focusProxy() ||
          InScrolledContent(Control))
        continue;
      // The whole control (ensureWidgetVisible would settle for an edit's cursor).
      const QPoint Centre = Control->mapTo(Area->widget(), Control->rect().center());
      Area->ensureVisible(Centre.x(), Centre.y(), Control->width() / 2, Control->height() / 2);
      const QRect Seen(Control->mapTo(Viewport, QPoint()), Control->size());
      const QRect Shown = Viewport->rect() & Seen;
      // One larger than the area shows as much of itself as the area holds.
      if (Shown.width() + kSlack < std::min(Seen.width(), Viewport->width()) ||
          Shown.height() + kSlack < std::min(Seen.height(), Viewport->height()))
        Faults << QString("%1, %2: %3 cannot be brought into sight")
                      .arg(AAt, AWindow.Pages()->tabText(Page), Describe(Control, TextOf(Control)));
    }
  }
  return Faults.join('\n');
}

// On a laptop's screen: run by the test below in a program of its own.
void CheckOnThisScreen(TMainForm& AWindow) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&AWindow));
  const QString At = qEnvironmentVariable(kScreenVariable);
  const QString Opened = ScreenFaults(AWindow, At + ", as opened");
  EXPECT_TRUE(Opened.isEmpty()) << Opened.toStdString();
  const QSize Least = AWindow.minimumSize();
  AWindow.resize(Least);
  QApplication::processEvents();
  const QString AtLeast = ScreenFaults(AWindow, At + ", at the least size");
  EXPECT_TRUE(AtLeast.isEmpty()) << AtLeast.toStdString();
  // Below the size the pages are laid out for, they keep that layout and scroll.
  EXPECT_EQ(AWindow.Pages()->size(), AWindow.Pages()->minimumSize());
  auto* Area = AWindow.findChild<QScrollArea*>("PageArea");
  if (Area && Least.height() < kMinimumSize.height()) {
    EXPECT_TRUE(Area->verticalScrollBar()->isVisible());
  }
}

// The screen's scale is read when a program starts: ctest runs this test once per laptop screen
// (1366 x 768 at 1.25, 1280 x 720, 1920 x 1080 at 1.5), each run a program of its own with the
// screen and scale in its environment (tests/Configurator/Shell/CMakeLists.txt). A program that
// started another here would fork with threads running, which ThreadSanitizer cannot follow.
TEST_F(WindowLayout, OnALaptopScreenTheWindowFitsAndEveryControlIsReached) {
  if (!qEnvironmentVariableIsSet(kScreenVariable))
    GTEST_SKIP() << "run on each laptop screen by ctest, as WindowLayout.OnLaptop.*";
  auto Window = Open();
  CheckOnThisScreen(*Window);
}

TEST_F(WindowLayout, TheCheckFindsCutTextsAndOverlaps) {
  // The check itself, on widgets made to fail it.
  QWidget Parent;
  Parent.resize(200, 100);
  auto* Label = new QLabel("Время на выход (задержка постановки)", &Parent);
  Label->setGeometry(0, 0, 60, 20);
  auto* Button = new QPushButton("Сохранить как...", &Parent);
  Button->setGeometry(40, 10, 40, 24);
  auto* Combo = new QComboBox(&Parent);
  Combo->addItems({"Отбой", "Постановка/снятие"});
  Combo->setGeometry(0, 50, 90, 22);
  Parent.show();
  TLayoutFaults Faults("проба");
  CheckLabel(Label, Faults);
  CheckButton(Button, Faults);
  CheckCombo(Combo, Faults);
  const QString Text = Faults.Text();
  EXPECT_TRUE(Text.contains("Время на выход")) << Text.toStdString();
  EXPECT_TRUE(Text.contains("Сохранить как...")) << Text.toStdString();
  EXPECT_TRUE(Text.contains("Постановка/снятие")) << Text.toStdString();
  EXPECT_FALSE(Text.contains("\"Отбой\"")) << Text.toStdString();
}

} // namespace
} // namespace Zelmar::Shell
