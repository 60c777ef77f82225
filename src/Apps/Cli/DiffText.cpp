/*
 * Turns a list of differences into text: a page heading at each change of page, then one line per
 * setting showing both values.
 */
#include "Apps/Cli/DiffText.h"

#include "Configurator/Core/Tr.h"

namespace Zelmar::Cli {

std::string DiffText(const std::vector<TDifference>& ADifferences) {
  std::string Text, Page;
  for (const TDifference& D : ADifferences) {
    // Page starts empty, so a heading appears whenever D.Page differs from the one before;
    // differences not grouped by page would repeat a page's heading.
    if (D.Page != Page) Text += "== " + TrCaption(Page = D.Page) + " ==\n";
    Text += D.Name + " «" + TrCaption(D.Caption) + "»: " + ShownValue(D, D.First) + " | " +
            ShownValue(D, D.Second) + "\n";
  }
  return Text;
}

} // namespace Zelmar::Cli
