#include "Configurator/Shell/Window/UndoKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace Zelmar::Shell {

namespace {

class TUndoKeys : public QObject {
public:
  explicit TUndoKeys(QWidget* AWindow) : QObject(AWindow) {}

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() != QEvent::ShortcutOverride) return false;
    auto* Edit = qobject_cast<QLineEdit*>(AWatched);
    // A spin box answers for its line edit.
    if (auto* Spin = qobject_cast<QAbstractSpinBox*>(AWatched))
      Edit = Spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Edit || Edit->window() != parent()) return false;
    const QKeyCombination Key = static_cast<QKeyEvent*>(AEvent)->keyCombination();
    const bool Undo = Key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    const bool Redo = Key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    // Left unclaimed, the key goes to the window's action.
    return (Undo && !Edit->isUndoAvailable()) || (Redo && !Edit->isRedoAvailable());
  }
};

} // namespace

void RouteUndoKeys(QWidget* AWindow) {
  auto* Keys = new TUndoKeys(AWindow);
  // Every edit of the window, also those made later (a table's cell editor).
  qApp->installEventFilter(Keys);
}

} // namespace Zelmar::Shell
