#pragma once
// The port assistant's findings in a window: for the port chosen in the port box, then for every
// port the system publishes; "Проверить снова" looks anew (after the user has fixed something).

#include "Configurator/Communication/CommPorts.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;

namespace Zelmar::Shell {

// Whether the assistant sets what the user may (the adapter's latency timer) or only tells of it;
// on by default, off for tests that look at the machine's own ports.
void AllowPortFixes(bool AAllow);

// The assistant's text for APort (none: every port only), as the window tells it.
QString PortAssistantText(const Communication::TCommPortRef& APort);
// Only what stands in the way of APort, empty when nothing does: for an error box.
QString PortObstaclesText(const Communication::TCommPort& APort);

class TPortAssistantDialog : public QDialog {
public:
  // ASelected gives the port chosen at each look.
  TPortAssistantDialog(QWidget* AParent, std::function<Communication::TCommPortRef()> ASelected);

  QPlainTextEdit* TextView() const { return FText; }
  void Examine();

private:
  std::function<Communication::TCommPortRef()> FSelected;
  QPlainTextEdit* FText;
};

} // namespace Zelmar::Shell
