// Finding a setting in the window through its real widgets: Ctrl+F, typing in the ribbon's
// search box, the list under it with the keys and the mouse, and the control that is opened,
// focused and marked, a table's cell included.

#include "MainWindowFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace Zelmar::Shell {
namespace {

// Adds to the main window fixture the helpers for the search box, its popup list and the mark.
class FindSetting : public MainWindow {
protected:
  // The window, active, with the search box focused by its key.
  std::unique_ptr<TMainForm> OpenAndFocusSearch() {
    auto Window = Open();
    Window->activateWindow();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void, and this one returns the window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Window->SearchBox());
    return Window;
  }
  // Types AText over the box's text, key by key (QTest's own typing knows Latin keys only).
  static void Type(TMainForm& AWindow, const QString& AText) {
    // Selecting all first makes each query replace the last one; tests type several queries into
    // the same box.
    AWindow.SearchBox()->selectAll();
    for (const QChar Char : AText)
      QTest::sendKeyEvent(QTest::Click, AWindow.SearchBox(), Qt::Key_unknown, QString(Char),
                          Qt::NoModifier);
  }
  // The rows listed, as "caption | page | value".
  static QStringList Rows(TMainForm& AWindow) {
    QStringList Result;
    TSettingPopup* Popup = AWindow.Finder().Popup();
    // A hidden popup gives an empty list even if it still has items, so "no rows" also covers
    // "list closed".
    for (int Row = 0; Popup->isVisible() && Row < Popup->topLevelItemCount(); ++Row) {
      const QTreeWidgetItem* Item = Popup->topLevelItem(Row);
      Result << Item->text(0) + " | " + Item->text(1) + " | " + Item->text(2);
    }
    return Result;
  }
  static int CurrentRow(TMainForm& AWindow) {
    TSettingPopup* Popup = AWindow.Finder().Popup();
    return Popup->indexOfTopLevelItem(Popup->currentItem());
  }
  static bool HasFocus(const QWidget* AControl) {
    const QWidget* Focused = QApplication::focusWidget();
    // The focus may sit on a child of the control, such as a spin box's inner editor or a table's
    // viewport, so being inside it counts.
    return Focused && (Focused == AControl || AControl->isAncestorOf(Focused));
  }
  // The mark is shown over the middle of AControl's rectangle ARect, and its timer runs; then the
  // timer is made to fire, which takes the mark away.
  static void ExpectMarkedThenUnmarked(TMainForm& AWindow, const QWidget* AControl, QRect ARect) {
    QWidget* Mark = AWindow.Finder().Mark();
    ASSERT_TRUE(Mark->isVisible());
    // The rectangle's centre is mapped from the control's coordinates into the window's and
    // compared with the mark's geometry there.
    EXPECT_TRUE(Mark->geometry().contains(AControl->mapTo(&AWindow, ARect.center())));
    QTimer* Timer = AWindow.Finder().MarkTimer();
    EXPECT_TRUE(Timer->isActive());
    EXPECT_TRUE(Timer->isSingleShot());
    EXPECT_EQ(Timer->interval(), TSettingFinder::kMarkMs);
    // Restarting the single-shot timer with 0 makes it fire on the next pass of the event loop
    // instead of after kMarkMs, and qWaitFor keeps the loop turning until the mark is hidden.
    Timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Mark->isVisible(); }, kWaitMs));
  }
};

TEST_F(FindSetting, CtrlFTypingAndEnterOpenTheControlWithItsCurrentValueAndMarkIt) {
  auto Window = OpenAndFocusSearch();
  EXPECT_EQ(Window->SearchBox()->placeholderText(), "Найти настройку");
  // A value changed in the window is listed as it is now.
  auto* Turbo = qobject_cast<QDoubleSpinBox*>(Window->Controls().Widget("TurboTimerTime"));
  ASSERT_NE(Turbo, nullptr);
  // The value is set in the window only, never stored to a unit, and the row below must show 45,
  // not the value it had before.
  Turbo->setValue(45);
  Window->SearchBox()->setFocus();

  Type(*Window, "турбо");
  const QStringList Found = Rows(*Window);
  ASSERT_FALSE(Found.isEmpty());
  EXPECT_EQ(Found.front(), "Время турботаймера | ECM | 45 с") << Found.join('\n').toStdString();
  EXPECT_EQ(CurrentRow(*Window), 0);
  // The list opens without taking the focus, so typing and the arrow keys keep going to the box.
  EXPECT_TRUE(HasFocus(Window->SearchBox())) << "the list takes no focus from the box";

  // Return in the box chooses the current row: the list closes, and the control's page is shown
  // with the control focused.
  QTest::keyClick(Window->SearchBox(), Qt::Key_Return);
  EXPECT_FALSE(Window->Finder().Popup()->isVisible());
  EXPECT_EQ(Window->Pages()->tabText(Window->Pages()->currentIndex()), "ECM");
  EXPECT_TRUE(HasFocus(Turbo));
  ExpectMarkedThenUnmarked(*Window, Turbo, Turbo->rect());
}

TEST_F(FindSetting, WordsOfHintsAndOfTheCaptionsAroundTheControlFindItSoDoNameAndYo) {
  auto Window = OpenAndFocusSearch();
  const struct {
    const char* Query;
    const char* Row;
  } Cases[] = {
      {"ТУРБОТАЙМЕР", "Время турботаймера | ECM | 30 с"},
      {"turbotimer", "Время турботаймера | ECM | 30 с"},
      {"дребезг", "Вход 1: Сработка | Входы | 0.2 с"},                         // the hint only
      {"бортовое неисправн", "Неисправность | Входы | 10.5 В"},                // the row's label
      {"двухзонные объем сработ", "Датчик объема - сработка | Входы | 0.2 с"}, // group
      {"пароль", "Пароль | Доступ | **** [недоступно]"}, // a secret stays hidden
      {"вход 1 задержка", "Вход 1: Задержка | Входы | 10.0 с [недоступно]"},
      {"подогрева", "Включение SIM-подогрева | Системные | нет"},
      {"объёма контроль", "Датчик объема - контроль | Входы | да"},     // "ё" as "е"
      {"Тахометр", "Метод контроля работы двигателя | ECM | Тахометр"}, // an item's text
  };
  for (const auto& Case : Cases) {
    // Every query is typed over the previous one, and the row looked for only has to be somewhere
    // in the list.
    Type(*Window, Case.Query);
    EXPECT_TRUE(Rows(*Window).contains(Case.Row)) << Case.Query << ":\n"
                                                  << Rows(*Window).join('\n').toStdString();
  }
  // A query that matches nothing gives an empty list, and the popup is hidden instead of shown
  // empty.
  Type(*Window, "ёлочный гараж");
  EXPECT_TRUE(Rows(*Window).isEmpty());
  EXPECT_FALSE(Window->Finder().Popup()->isVisible());
}

TEST_F(FindSetting, WholeWordsFirstTyposAndOtherLanguagesFoundAndNoCaptionShownAsAKey) {
  auto Window = OpenAndFocusSearch();
  const auto Captions = [&] {
    // Keeps only the caption, the part before the first separator, of each listed row.
    QStringList Result;
    for (const QString& Row : Rows(*Window))
      Result << Row.section(" | ", 0, 0);
    return Result;
  };
  const struct {
    const char* Query;
    const char* Caption;
    bool First; // listed first, else anywhere
  } Cases[] = {
      {"ключ 1", "Ключ 1", true}, // not "Двигатель: вКЛЮЧение, номер 1"
      {"key 1", "Ключ 1", true},  // a word of another of the program's languages
      {"клуч 1", "Ключ 1", true}, // a typo
      {"турботаймр", "Время турботаймера", true},
      {"сирен задержк", "Извещение сиреной: запуск задержки на вход (при открытии двери)", false},
  };
  for (const auto& Case : Cases) {
    Type(*Window, Case.Query);
    const QStringList Found = Captions();
    ASSERT_FALSE(Found.isEmpty()) << Case.Query;
    if (Case.First)
      EXPECT_EQ(Found.front(), Case.Caption) << Case.Query << ":\n"
                                             << Found.join('\n').toStdString();
    else
      EXPECT_TRUE(Found.contains(Case.Caption)) << Case.Query << ":\n"
                                                << Found.join('\n').toStdString();
  }
  // Every caption of the catalogue reads as words.
  for (const char* Query : {"сирен", "цз", "запирание", "отпирание"}) {
    Type(*Window, Query);
    for (const QString& Caption : Captions())
      EXPECT_FALSE(IsKeyLikeCaption(Caption.toStdString()))
          << Query << ": " << Caption.toStdString();
  }
}

TEST_F(FindSetting, KeysMoveInTheListEscapeClosesItAndAClickChooses) {
  auto Window = OpenAndFocusSearch();
  Type(*Window, "ключ");
  const QStringList Found = Rows(*Window);
  ASSERT_GE(Found.size(), 4);
  QLineEdit* Box = Window->SearchBox();
  // The first row is current after typing; three Downs reach row 3, and the Up after them brings
  // it to row 2.
  QTest::keyClick(Box, Qt::Key_Down);
  QTest::keyClick(Box, Qt::Key_Down);
  QTest::keyClick(Box, Qt::Key_Down);
  QTest::keyClick(Box, Qt::Key_Up);
  EXPECT_EQ(CurrentRow(*Window), 2);
  // From row 2 the first two Ups reach row 0, and the third finds nothing above it.
  QTest::keyClick(Box, Qt::Key_Up);
  QTest::keyClick(Box, Qt::Key_Up);
  QTest::keyClick(Box, Qt::Key_Up);
  EXPECT_EQ(CurrentRow(*Window), 0) << "stops at the first row";
  QTest::keyClick(Box, Qt::Key_Escape);
  EXPECT_FALSE(Window->Finder().Popup()->isVisible());
  EXPECT_TRUE(HasFocus(Box));
  EXPECT_EQ(Box->text(), "ключ");
  // Down in the box with the list closed opens it again with the same rows, the first one current.
  QTest::keyClick(Box, Qt::Key_Down);
  EXPECT_EQ(Rows(*Window), Found) << "Down opens the list again";
  EXPECT_EQ(CurrentRow(*Window), 0);

  Type(*Window, "ключ 3");
  TSettingPopup* Popup = Window->Finder().Popup();
  // This row's value column is empty, so the row ends in a separator; indexOf gives -1 when it is
  // missing, and the ASSERT below catches that.
  const int Row = static_cast<int>(Rows(*Window).indexOf("Ключ 3 | Ключи и постановки | "));
  ASSERT_GE(Row, 0) << Rows(*Window).join('\n').toStdString();
  const QRect Place = Popup->visualItemRect(Popup->topLevelItem(Row));
  // A click on the row's centre in the popup's viewport chooses it, just as Return does.
  QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {}, Place.center());
  QWidget* Key = Window->Controls().Widget("Key3");
  EXPECT_EQ(Window->Pages()->tabText(Window->Pages()->currentIndex()), "Ключи и постановки");
  EXPECT_TRUE(HasFocus(Key));
  ExpectMarkedThenUnmarked(*Window, Key, Key->rect());
}

TEST_F(FindSetting, ATableSettingLeadsToItsCell) {
  auto Window = OpenAndFocusSearch();
  Type(*Window, "выход 2, вход 1: нарушение");
  ASSERT_FALSE(Rows(*Window).isEmpty());
  EXPECT_EQ(Rows(*Window).front(), "Выход 2, Вход 1: Нарушение | Выходы | ...");
  // The keypad Enter chooses, as Return does.
  QTest::keyClick(Window->SearchBox(), Qt::Key_Enter);
  auto* Table = qobject_cast<QTableWidget*>(Window->Controls().Widget("OutputActions"));
  ASSERT_NE(Table, nullptr);
  EXPECT_EQ(Window->Pages()->tabText(Window->Pages()->currentIndex()), "Выходы");
  EXPECT_TRUE(HasFocus(Table));
  EXPECT_EQ(Table->currentRow(), 0);
  // The setting is the cell in row 0, column 2, so it is that cell that becomes current and gets
  // the mark, not the whole table.
  EXPECT_EQ(Table->currentColumn(), 2);
  ExpectMarkedThenUnmarked(*Window, Table->viewport(),
                           Table->visualRect(Table->model()->index(0, 2)));

  // A cell at the end of the notifications table, reached with Page Down, is scrolled into view.
  Window->SearchBox()->setFocus();
  Type(*Window, "запуск системы номер");
  const QStringList Found = Rows(*Window);
  ASSERT_EQ(Found.size(), 8) << Found.join('\n').toStdString();
  // Eight rows with row 0 current: two Page Downs end at row 7, the last, and go no further.
  QTest::keyClick(Window->SearchBox(), Qt::Key_PageDown);
  QTest::keyClick(Window->SearchBox(), Qt::Key_PageDown);
  ASSERT_EQ(CurrentRow(*Window), 7) << "Page Down stops at the last row";
  ASSERT_EQ(Found.back(), "Запуск системы, номер 8 | Уведомления | Не отправлять");
  QTest::keyClick(Window->SearchBox(), Qt::Key_Return);
  auto* Notifications = qobject_cast<QTableWidget*>(Window->Controls().Widget("Notifications"));
  ASSERT_NE(Notifications, nullptr);
  // The last notification row in column 8 is the cell of the last row listed.
  const QModelIndex Last = Notifications->model()->index(Notifications->rowCount() - 1, 8);
  EXPECT_EQ(Notifications->currentIndex(), Last);
  // The cell's rectangle has to meet the visible viewport, which holds only if the table was
  // scrolled to it.
  EXPECT_TRUE(Notifications->viewport()->rect().intersects(Notifications->visualRect(Last)))
      << "scrolled to the cell";
}

} // namespace
} // namespace Zelmar::Shell
