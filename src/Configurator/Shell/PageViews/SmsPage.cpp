/*
 * Lays out the SMS page as the single SmsTexts grid, stretched to fill it within small margins.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QVBoxLayout>

namespace Zelmar::Shell {

QWidget* SmsPage(TBuilder& B, TPageButtons& /*AButtons*/) {
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(B.Grid("SmsTexts"), 1);
  return Page;
}

} // namespace Zelmar::Shell
