// The window in English and Ukrainian, walked as a user walks it: every page with its hints, the
// marks of changed settings, the find list, the ribbon's menu, the message boxes and every dialog
// (output action, unit against document, restore, port assistant, key registration,
// accelerometer wizard, several units). No text is left in Russian; data (the SMS texts and other
// free values the document holds, port names, paths) aside.
//
// What is Russian is told by the translation file itself: a word of the program's Russian texts
// that no translation into the language uses (for English: any word in Cyrillic).
//
// Then what the window's texts say: a port it cannot open, a unit that does not answer, the
// support report's name, the journal's times and the build date.

#include "Configurator/Core/Language.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Shell/Window/AboutPage.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "MainWindowFixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <set>

namespace Zelmar::Shell {
namespace {

using TImage = std::vector<std::uint8_t>;

QStringList WordsOf(const QString& AText) {
  static const QRegularExpression kNotLetters("[^\\p{L}]+");
  return AText.toLower().split(kNotLetters, Qt::SkipEmptyParts);
}

bool HasCyrillic(const QString& AText) {
  return std::any_of(AText.begin(), AText.end(),
                     [](QChar C) { return C.script() == QChar::Script_Cyrillic; });
}

// The Russian words of the program's texts that a translation into ALanguage never uses.
class TRussianWords {
public:
  explicit TRussianWords(TLanguage ALanguage) : FLanguage(ALanguage) {
    QFile File(QString(ZELMAR_SOURCE_DIR "/translations/zelmar720_%1.ts")
                   .arg(QString::fromStdString(LanguageCode(ALanguage))));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << File.fileName().toStdString();
    std::set<QString> Sources, Translations;
    QXmlStreamReader Reader(&File);
    while (!Reader.atEnd()) {
      Reader.readNext();
      if (!Reader.isStartElement()) continue;
      const bool Source = Reader.name() == QLatin1String("source");
      if (!Source && Reader.name() != QLatin1String("translation")) continue;
      for (const QString& Word :
           WordsOf(Reader.readElementText(QXmlStreamReader::IncludeChildElements)))
        (Source ? Sources : Translations).insert(Word);
    }
    EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    for (const QString& Word : Sources)
      if (HasCyrillic(Word) && !Translations.count(Word)) FWords.insert(Word);
    EXPECT_GT(FWords.size(), 100u) << "the translation file was read";
  }

  // The words of AText that are Russian.
  QStringList In(const QString& AText) const {
    QStringList Found;
    for (const QString& Word : WordsOf(AText))
      if (FLanguage == TLanguage::English ? HasCyrillic(Word) : FWords.count(Word) > 0)
        Found << Word;
    return Found;
  }

private:
  TLanguage FLanguage;
  std::set<QString> FWords;
};

class WindowLanguage : public MainWindow, public testing::WithParamInterface<TLanguage> {
protected:
  // As the program starts: the language, then the program's and Qt's texts in it.
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_TRUE(SetLanguage(GetParam()));
    QCoreApplication& Application = *QCoreApplication::instance();
    const QList<QTranslator*> Before = Application.findChildren<QTranslator*>();
    EXPECT_TRUE(InstallQtTranslations(Application, GetParam()))
        << "Qt's translations are missing (Debian: qt6-translations-l10n)";
    for (QTranslator* Translator : Application.findChildren<QTranslator*>())
      if (!Before.contains(Translator)) FQtTranslators << Translator;
  }
  void TearDown() override {
    for (QTranslator* Translator : FQtTranslators) {
      QCoreApplication::removeTranslator(Translator);
      delete Translator;
    }
    if (QTranslator* Translator = ProgramTranslator())
      QCoreApplication::removeTranslator(Translator);
    SetLanguage(TLanguage::Russian);
    MainWindow::TearDown();
  }
  QList<QTranslator*> FQtTranslators;

  // Notes APlace's text AText when a word of it, data left out, is Russian.
  void Check(const QString& APlace, QString AText) {
    for (const QString& Data : FData)
      if (HasCyrillic(Data)) AText.replace(Data, " ");
    if (const QStringList Found = Russian.In(AText); !Found.isEmpty())
      Faults << APlace + ": \"" + AText + "\" (" + Found.join(", ") + ")";
  }
  // Every text AWindow (a window or dialog) shows now, its hints and marks included.
  void CheckShown(const QString& APlace, QWidget& AWindow) {
    QList<QWidget*> Widgets = AWindow.findChildren<QWidget*>();
    Widgets.prepend(&AWindow);
    Check(APlace + " title", AWindow.windowTitle());
    for (QWidget* Widget : Widgets) {
      if (!Widget->isVisibleTo(&AWindow) && Widget != &AWindow) continue;
      const QString Place = APlace + " " +
                            (Widget->objectName().isEmpty() ? Widget->metaObject()->className()
                                                            : Widget->objectName());
      Check(Place + " hint", Widget->toolTip());
      Check(Place + " changed", Widget->property(kOldValueProperty).toString());
      if (auto* Label = qobject_cast<QLabel*>(Widget)) Check(Place, Label->text());
      if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Check(Place, Button->text());
      if (auto* Box = qobject_cast<QGroupBox*>(Widget)) Check(Place, Box->title());
      if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) Check(Place, Edit->placeholderText());
      if (auto* Spin = qobject_cast<QSpinBox*>(Widget))
        Check(Place, Spin->prefix() + " " + Spin->suffix() + " " + Spin->specialValueText());
      if (auto* Spin = qobject_cast<QDoubleSpinBox*>(Widget))
        Check(Place, Spin->prefix() + " " + Spin->suffix() + " " + Spin->specialValueText());
      if (auto* Combo = qobject_cast<QComboBox*>(Widget); Combo && Combo != Port)
        for (int Item = 0; Item < Combo->count(); ++Item)
          Check(Place, Combo->itemText(Item));
      if (auto* Text = qobject_cast<QPlainTextEdit*>(Widget)) {
        Check(Place, Text->placeholderText());
        if (Text->isReadOnly()) Check(Place, Text->toPlainText());
      }
      if (auto* Bar = qobject_cast<QTabBar*>(Widget))
        for (int Tab = 0; Tab < Bar->count(); ++Tab)
          Check(Place, Bar->tabText(Tab) + " " + Bar->tabToolTip(Tab));
      if (auto* View = qobject_cast<QAbstractItemView*>(Widget); View && View->model())
        CheckModel(Place, *View->model());
      for (QAction* Action : Widget->actions())
        Check(Place + " action", Action->text() + " " + Action->toolTip());
      if (HintAt) Check(Place + " hint", HintAt(Widget));
    }
  }
  void CheckModel(const QString& APlace, const QAbstractItemModel& AModel) {
    for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
      const int Count = Orientation == Qt::Horizontal ? AModel.columnCount() : AModel.rowCount();
      for (int Section = 0; Section < Count; ++Section)
        Check(APlace + " head", AModel.headerData(Section, Orientation).toString());
    }
    for (int Row = 0; Row < AModel.rowCount(); ++Row)
      for (int Column = 0; Column < AModel.columnCount(); ++Column) {
        const QModelIndex Cell = AModel.index(Row, Column);
        Check(APlace + QString(" cell %1,%2").arg(Row).arg(Column),
              AModel.data(Cell).toString() + " " + AModel.data(Cell, Qt::ToolTipRole).toString() +
                  " " + AModel.data(Cell, Qt::UserRole).toString());
      }
  }
  // Starts a dialog with AStart and has AUse act in it (then it is closed); whether one came.
  bool InDialog(const std::function<void()>& AStart, const std::function<void(QWidget&)>& AUse) {
    bool Used = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      QWidget* Dialog = QApplication::activeModalWidget();
      if (!Dialog || Used) return;
      Used = true;
      AUse(*Dialog);
      if (Dialog->isVisible()) Dialog->close();
    });
    Driver.start(10);
    AStart();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Used && !QApplication::activeModalWidget(); }, kWaitMs));
    return Used;
  }

  TRussianWords Russian{GetParam()};
  QStringList Faults;
  std::vector<QString> FData;
  QComboBox* Port = nullptr;
  std::function<QString(QWidget*)> HintAt;
};

TEST_P(WindowLanguage, NoPageOrDialogShowsARussianText) {
  // The unit differs from the document in a value with a unit, an item, a secret that is empty in
  // the document and an SMS text; a backup of it is kept.
  THeadlessPages Pages;
  Pages.Configurator.MakeAsDefault();
  const std::vector<TSetting> UnitSettings = Settings(Pages);
  for (const auto& [Name, Value] :
       std::vector<std::pair<std::string, std::string>>{{"ExitTime", "45"},
                                                        {"OutputMode2", "Блокировка"},
                                                        {"PhoneNumber1", "+79161234567"},
                                                        {"Sms.3", "Hood"}})
    FindSetting(UnitSettings, Name)->Enter(Value);
  const TImage UnitImage(Pages.Config.Data().begin(), Pages.Config.Data().end());
  {
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(reinterpret_cast<const char*>(UnitImage.data()), kConfigSize);
  }
  TBackupStore().Keep("356938035643809", UnitImage, std::chrono::system_clock::now());

  auto Window = Open();
  Port = Window->PortBox();
  HintAt = [&](QWidget* AWidget) { return Window->HintAt(AWidget, {}); };
  // Free values of the document are data: they stay as the user or the unit wrote them.
  for (const TImage& Image : {UnitImage, Window->Document().ImageForUnit()}) {
    Pages.Load(Image);
    for (const TSetting& Setting : Settings(Pages))
      if (Setting.Items.empty() && Setting.Unit.empty() && !Setting.Value().empty())
        FData.push_back(QString::fromStdString(Setting.Value()));
  }
  std::sort(FData.begin(), FData.end(),
            [](const QString& A, const QString& B) { return A.size() > B.size(); });

  Simulator::TUnitOptions Options;
  Options.ConfigFile = Folder.filePath("unit.img").toStdString();
  Unit = std::make_unique<Simulator::TUnitServer>(Options);
  Window->AddPort("Stand-in", QString::fromStdString(Unit->Path()), true);

  // A changed setting marks its control with its old value.
  Window->Controls().SpinEdit("ExitTime").SetValue(50);
  Window->UpdateActions();
  EXPECT_FALSE(Window->Controls().Widget("ExitTime")->property(kOldValueProperty).isNull())
      << "marked as changed";

  for (int Page = 0; Page < Window->Pages()->count(); ++Page) {
    Window->Pages()->setCurrentIndex(Page);
    QApplication::processEvents();
    CheckShown(QString("page %1").arg(Page), *Window);
  }
  HintAt = nullptr;

  // The find list.
  for (const char* Query : {"1", "вход", "сирен"}) {
    Window->SearchBox()->setText(Query);
    TSettingPopup* Popup = Window->Finder().Popup();
    ASSERT_TRUE(Popup->isVisible()) << Query;
    CheckShown(QString("find \"%1\"").arg(Query), *Popup);
    Popup->hide();
  }

  // The ribbon's menu.
  for (QAction* Action : Window->OptionsButton()->menu()->actions())
    Check("menu", Action->text() + " " + Action->toolTip());

  // The output action dialog, titled by its cell.
  Window->Controls().SetDialogScript("OutputAction",
                                     [&](QDialog& ADialog, TQtControls&, const std::string&) {
                                       CheckShown("output action", ADialog);
                                     });
  auto& Grid = Window->Controls().Grid("OutputActions");
  Grid.SetFocusedCell({5, 4});
  Grid.OnCellDoubleClick(Grid, {5, 4});

  // The unit against the document, after its read.
  EXPECT_TRUE(InDialog([&] { Window->Actions().acCompareUnit->trigger(); },
                       [&](QWidget& ADialog) { CheckShown("compare", ADialog); }));
  ASSERT_TRUE(Idle(*Window));

  // The restore dialog with a backup chosen.
  EXPECT_TRUE(InDialog([&] { Window->Actions().acRestore->trigger(); },
                       [&](QWidget& ADialog) {
                         if (auto* List = ADialog.findChild<QListWidget*>("Backups"))
                           List->setCurrentRow(0);
                         CheckShown("restore", ADialog);
                       }));
  ASSERT_TRUE(Idle(*Window));

  // The port assistant.
  Window->Actions().acPortAssistant->trigger();
  auto* Assistant = Window->findChild<QDialog*>("PortAssistant");
  ASSERT_NE(Assistant, nullptr);
  CheckShown("port assistant", *Assistant);
  Assistant->close();

  // A read, then the journal on the about page.
  Window->Actions().acLoadConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  Window->Pages()->setCurrentIndex(Window->Pages()->count() - 1);
  QApplication::processEvents();
  CheckShown("about", *Window->Pages()->currentWidget());
  EXPECT_TRUE(InDialog([&] { Window->Actions().acSettingsSheet->trigger(); },
                       [&](QWidget& ADialog) { CheckShown("settings sheet", ADialog); }));

  // The key registration's popup while it waits for a fob, then cancelled.
  Window->PageButtons().RegisterKey[0]->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window->Popup().isVisible(); }, kWaitMs));
  CheckShown("key registration", Window->Popup());
  Window->Popup().CancelButton()->click();
  ASSERT_TRUE(Idle(*Window));

  // The accelerometer wizard's first step, and the provisioning dialog.
  Answer = anYes; // leaving the wizard, if asked
  EXPECT_TRUE(InDialog([&] { Window->PageButtons().TuneAccelerometer->click(); },
                       [&](QWidget& AWizard) { CheckShown("accelerometer", AWizard); }));
  ASSERT_TRUE(Idle(*Window));
  EXPECT_TRUE(InDialog([&] { Window->Actions().acProvision->trigger(); },
                       [&](QWidget& ADialog) { CheckShown("several units", ADialog); }));

  // A silent unit: the error box.
  Unit.reset();
  Options.Silent = true;
  Unit = std::make_unique<Simulator::TUnitServer>(Options);
  Window->AddPort("Silent", QString::fromStdString(Unit->Path()), true);
  Window->UpdateActions();
  Window->Actions().acLoadConfig->trigger();
  ASSERT_TRUE(Idle(*Window));

  ASSERT_GE(Boxes.size(), 2u) << "the read's and the silent unit's";
  for (const TBox& Box : Boxes)
    Check("box", Box.Text + " " + Box.Details);
  for (const QString& Question : Questions)
    Check("question", Question);
  EXPECT_TRUE(Faults.isEmpty()) << Faults.size() << " Russian texts:\n"
                                << Faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage,
                         testing::Values(TLanguage::English, TLanguage::Ukrainian),
                         [](const testing::TestParamInfo<TLanguage>& AInfo) {
                           return LanguageCode(AInfo.param);
                         });

// Another program holding a line for exclusive use, as a terminal program with a lock does; it
// lets go when destroyed.
class THolder {
public:
  explicit THolder(const std::string& APath) {
    int Ready[2], Hold[2];
    if (::pipe(Ready) != 0 || ::pipe(Hold) != 0) return;
    FChild = ::fork();
    if (FChild == 0) {
      // Only calls a forked child of a threaded program may make.
      ::close(Ready[0]);
      ::close(Hold[1]);
      const int Line = ::open(APath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
      const char Held = Line >= 0 && ::flock(Line, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
      (void)!::write(Ready[1], &Held, 1);
      char Byte;
      (void)!::read(Hold[0], &Byte, 1); // until the test closes its end
      ::_exit(0);
    }
    ::close(Ready[1]);
    ::close(Hold[0]);
    FHold = Hold[1];
    char Held = 0;
    FHeld = FChild > 0 && ::read(Ready[0], &Held, 1) == 1 && Held == 1;
    ::close(Ready[0]);
  }
  ~THolder() {
    if (FHold >= 0) ::close(FHold);
    if (FChild > 0) ::waitpid(FChild, nullptr, 0);
  }
  bool Held() const { return FHeld; }

private:
  pid_t FChild = -1;
  int FHold = -1;
  bool FHeld = false;
};

TEST_F(MainWindow, APortThatCannotBeOpenedSaysWhyOnceWithWhatToDo) {
  Simulator::TUnitOptions Options;
  Options.ConfigFile = Folder.filePath("held.img").toStdString();
  Simulator::TUnitServer Line(Options);
  const THolder Holder(Line.Path());
  ASSERT_TRUE(Holder.Held());
  const struct {
    const char* Name;
    std::string Path;
    const char* Reason; // said once, whatever its case
    const char* Advice;
  } Cases[] = {
      {"missing", "/dev/ttyZelmarNone", "нет", "Устройства /dev/ttyZelmarNone нет."},
      {"held by another program", Line.Path(), "порт занят другой программой", "Закройте её"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Boxes.clear();
    auto Window = Open();
    Window->AddPort("Port", QString::fromStdString(Case.Path), true);
    ASSERT_EQ(Boxes.size(), 1u);
    const QString Text = Boxes.front().Text;
    EXPECT_EQ(Boxes.front().Kind, mkError);
    EXPECT_TRUE(Text.startsWith("Ошибка инициализации порта")) << Text.toStdString();
    EXPECT_EQ(Text.count(Case.Reason, Qt::CaseInsensitive), 1) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Case.Advice)) << Text.toStdString();
  }
}

TEST_F(MainWindow, AUnitThatDoesNotAnswerSaysWhatToCheckAndOffersThePortAssistant) {
  const struct {
    const char* Name;
    std::function<void(Simulator::TUnitOptions&)> Unit;
    bool Offered;
  } Cases[] = {
      {"silent", [](auto& AUnit) { AUnit.Silent = true; }, true},
      {"armed: it answers", [](auto& AUnit) { AUnit.Armed = true; }, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Boxes.clear();
    auto Window = Open();
    Simulator::TUnitOptions Options;
    Case.Unit(Options);
    Attach(*Window, Options);
    QStringList Offers;
    Window->User().OnOffer = [&](const QString& AButton) {
      Offers << AButton;
      return true;
    };
    Window->UpdateActions();
    Window->Actions().acLoadConfig->trigger();
    ASSERT_TRUE(Idle(*Window));
    ASSERT_EQ(Boxes.size(), 1u);
    auto* Assistant = Window->findChild<QDialog*>("PortAssistant");
    if (!Case.Offered) {
      EXPECT_TRUE(Offers.isEmpty()) << Boxes[0].Text.toStdString();
      EXPECT_EQ(Assistant, nullptr);
      continue;
    }
    EXPECT_EQ(Boxes[0].Text,
              "Нет связи с устройством: проверьте питание блока, кабель и выбранный порт");
    EXPECT_EQ(Offers, QStringList{Window->Actions().acPortAssistant->text()});
    ASSERT_NE(Assistant, nullptr) << "taken, the offer opens the assistant";
    EXPECT_TRUE(Assistant->isVisible());
  }
}

TEST_F(MainWindow, TheSupportReportIsProposedUnderTheUnitsImeiAndTheDay) {
  auto Window = Open();
  QStringList Starts;
  Window->User().OnSaveStart = [&](const QString& AStart) { Starts << AStart; };
  Window->User().OnChooseFile = [](bool) { return std::optional<std::string>(); };
  const QString Before = QDate::currentDate().toString("yyyy-MM-dd");
  Window->Actions().acSaveReport->trigger();
  const QString After = QDate::currentDate().toString("yyyy-MM-dd");
  // The day may turn meanwhile: either day's name will do.
  ASSERT_EQ(Starts.size(), 1);
  EXPECT_TRUE(Starts[0].endsWith("/zelmar720-report-" + Before + ".zip") ||
              Starts[0].endsWith("/zelmar720-report-" + After + ".zip"))
      << "no unit yet: " << Starts[0].toStdString();

  Attach(*Window);
  Window->UpdateActions();
  Window->Actions().acShowFirmwareInfo->trigger();
  ASSERT_TRUE(Idle(*Window));
  Window->Actions().acSaveReport->trigger();
  ASSERT_EQ(Starts.size(), 2);
  EXPECT_TRUE(Starts[1].contains("/zelmar720-report-356938035643809-")) << Starts[1].toStdString();
  EXPECT_TRUE(Starts[1].endsWith(".zip"));
}

// The time zone for as long as it lives.
class TTimeZone {
public:
  explicit TTimeZone(const char* AZone)
      : FOld(qgetenv("TZ")), FHad(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", AZone);
    ::tzset();
  }
  ~TTimeZone() {
    if (FHad)
      qputenv("TZ", FOld);
    else
      qunsetenv("TZ");
    ::tzset();
  }

private:
  QByteArray FOld;
  bool FHad;
};

TEST_F(MainWindow, TheJournalShowsLocalTime) {
  TJobRecord Record;
  Record.Time = std::chrono::system_clock::from_time_t(1'767'225'600); // 2026-01-01T00:00:00Z
  Record.Imei = "356938035643809";
  Record.Message = "Конфигурация успешно вычитана";
  Record.Ok = true;
  TJobJournal().Append(Record);
  const struct {
    const char* Zone;
    const char* Shown;
  } Cases[] = {
      {"UTC0", "01.01.2026 00:00:00"},
      {"UTC-3", "01.01.2026 03:00:00"}, // east of Greenwich, as Moscow
      {"UTC+5", "31.12.2025 19:00:00"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Zone);
    const TTimeZone Zone(Case.Zone);
    TAboutPage About;
    About.RefreshJournal();
    ASSERT_EQ(About.Journal()->rowCount(), 1);
    EXPECT_EQ(About.Journal()->item(0, 0)->text(), Case.Shown);
    EXPECT_FALSE(About.Journal()->horizontalHeaderItem(0)->text().contains("UTC"));
  }
}

// The build date is written as the window's language writes dates, whatever the system's locale.
class BuildDate : public testing::TestWithParam<TLanguage> {
protected:
  void SetUp() override {
    ASSERT_TRUE(SetLanguage(GetParam()));
    if (QTranslator* Translator = ProgramTranslator())
      QCoreApplication::installTranslator(Translator);
    // A system whose locale speaks another language than the window.
    QLocale::setDefault(
        QLocale(GetParam() == TLanguage::English ? QLocale::Russian : QLocale::English));
  }
  void TearDown() override {
    QLocale::setDefault(FSystem);
    if (QTranslator* Translator = ProgramTranslator())
      QCoreApplication::removeTranslator(Translator);
    SetLanguage(TLanguage::Russian);
  }
  QLocale FSystem;
};

TEST_P(BuildDate, FollowsTheWindowsLanguage) {
  const TAboutPage About;
  QString Shown;
  for (const QLabel* Label : About.findChildren<QLabel*>())
    if (Label->text().contains(QRegularExpression("\\d{2}"))) Shown = Label->text();
  const QRegularExpression Written(GetParam() == TLanguage::English
                                       ? ": \\d{1,2}/\\d{1,2}/\\d{2}$"     // 12/14/26
                                       : ": \\d{2}\\.\\d{2}\\.\\d{2,4}$"); // 14.12.2026
  EXPECT_TRUE(Written.match(Shown).hasMatch()) << Shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildDate,
                         testing::Values(TLanguage::Russian, TLanguage::English,
                                         TLanguage::Ukrainian),
                         [](const testing::TestParamInfo<TLanguage>& AInfo) {
                           return LanguageCode(AInfo.param);
                         });

} // namespace
} // namespace Zelmar::Shell
