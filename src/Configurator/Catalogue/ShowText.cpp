/*
 * Builds the text the show command prints. Each value is read through the setting's Value
 * function, masked when secret, and translated when it is an item. The unit, unavailability and
 * any problem are then appended to it. ShowText groups the lines under a heading that changes with
 * the page, and ShowImage does the same for a loaded image with secrets hidden.
 */
#include "Configurator/Catalogue/ShowText.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/HeadlessPages.h"

#include <sstream>

namespace Zelmar {

std::string ShownValue(const TSetting& ASetting, bool ASecrets) {
  const std::string Value = ASetting.Value();
  // An empty secret prints empty rather than "****", so a blank one is told from one that is set.
  return ASetting.Secret && !ASecrets && !Value.empty() ? "****" : Value;
}

// An item is translated, which 'set' takes back; other values are data and stay as they are.
std::string ShownItem(const TSetting& ASetting, bool ASecrets) {
  const std::string Value = ShownValue(ASetting, ASecrets);
  return ASetting.Items.empty() ? Value : TrCaption(Value);
}

std::string ShownState(const TSetting& ASetting, bool ASecrets) {
  std::string Text = ShownItem(ASetting, ASecrets);
  if (!ASetting.Unit.empty()) Text += " " + TrCaption(ASetting.Unit);
  if (!ASetting.Enabled()) Text += " [" + Tr("Values", "недоступно") + "]";
  if (const auto Problem = ASetting.Problem()) Text += " [" + *Problem + "]";
  return Text;
}

std::string ShowText(const std::vector<TSetting>& ASettings, bool ASecrets) {
  std::ostringstream Text;
  std::string Page;
  for (const TSetting& S : ASettings) {
    // A heading opens each run of settings of one page, and a blank line goes before every heading
    // after the first.
    if (S.Page != Page)
      Text << (Page.empty() ? "" : "\n") << "== " << TrCaption(Page = S.Page) << " ==\n";
    Text << S.Name << " = " << ShownState(S, ASecrets) << "  «" << TrCaption(S.Caption) << "»\n";
  }
  return Text.str();
}

std::string ShowImage(const std::vector<std::uint8_t>& AImage) {
  THeadlessPages Pages;
  Pages.Load(AImage);
  return ShowText(Settings(Pages), false);
}

} // namespace Zelmar
