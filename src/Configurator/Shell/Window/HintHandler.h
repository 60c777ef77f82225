#pragma once
// The window's hints: a control's hint key (its own, or its caption) is looked up in the hints
// document and shown as a tooltip for 20 s; a table's hint is the text of the cell or header
// under the pointer, as the active page tells it. The status bar's panel shows the key itself.
// A hint stays while the pointer moves along one axis only. A changed setting's or cell's hint
// ends with the value it had before (see ChangeMarks.h); its key stays the control's own.

#include "Configurator/Core/Hints.h"
#include "Configurator/Shell/Window/Mouse.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QLabel;
class QWidget;

namespace Zelmar::Shell {

class THintHandler : public QObject {
public:
  // The text under a screen point of the table whose grid handle is given, from the active page.
  using TTableText = std::function<QString(unsigned AGridHandle, QPoint AScreenPoint)>;

  // Serves the widgets of AWindow; APanel shows the key of the control under the pointer.
  THintHandler(QWidget* AWindow, THintsManager& AHints, TMouse& AMouse, QLabel* APanel,
               TTableText ATableText);
  ~THintHandler() override;

  // The hint shown for the widget at a screen point, as the tooltip event would show it.
  QString HintAt(QWidget* AWidget, QPoint AScreenPoint) const;
  // The control's own hint key, which the status bar shows.
  static QString HintKeyOf(const QWidget* AWidget);
  QPoint PrevMousePos() const { return FPrevMousePos; }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void CancelHintOnMove();

  QWidget* FWindow;
  THintsManager& FHints;
  TMouse& FMouse;
  QLabel* FPanel;
  TTableText FTableText;
  QPoint FPrevMousePos;
};

} // namespace Zelmar::Shell
