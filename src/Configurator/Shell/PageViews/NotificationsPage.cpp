/*
 * Builds the notifications page: the notifications grid, which takes all spare height, with the
 * clear button left-aligned under it.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

QWidget* NotificationsPage(TBuilder& B, TPageButtons& AButtons) {
  AButtons.ClearNotifications = new QPushButton(TrQ("Captions", "Очистить таблицу"));
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  // Stretch 1 gives the grid all the height the button does not use.
  Layout->addWidget(B.Grid("Notifications"), 1);
  Layout->addWidget(AButtons.ClearNotifications, 0, Qt::AlignLeft);
  return Page;
}

} // namespace Zelmar::Shell
