// The port assistant in the window: its button's dialog (the error box of a port that cannot
// be opened is MainFormTests').

#include "MainWindowFixture.h"

#include <QPlainTextEdit>
#include <QToolButton>

namespace Zelmar::Shell {
namespace {

QString AssistantText(TMainForm& AWindow) {
  auto* Button = AWindow.findChild<QToolButton*>("PortAssistantButton");
  if (!Button) return "no button";
  Button->click();
  auto* Dialog = AWindow.findChild<QDialog*>("PortAssistant");
  if (!Dialog || !Dialog->isVisible()) return "no dialog";
  const QString Text = Dialog->findChild<QPlainTextEdit*>()->toPlainText();
  Dialog->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Text;
}

TEST_F(MainWindow, ThePortAssistantTellsOfTheChosenPortAndOfEveryPort) {
  auto Window = Open();
  QString Text = AssistantText(*Window);
  EXPECT_TRUE(Text.startsWith("Все порты")) << "no port chosen: " << Text.toStdString();
  Attach(*Window);
  Text = AssistantText(*Window);
  EXPECT_TRUE(Text.startsWith("Выбранный порт\n\n" + UnitName + " (" +
                              QString::fromStdString(Unit->Path()) + ")\nПорт готов к работе\n"))
      << Text.toStdString();
  EXPECT_TRUE(Text.contains("\nВсе порты\n")) << Text.toStdString();
  EXPECT_TRUE(Boxes.empty());
}

} // namespace
} // namespace Zelmar::Shell
