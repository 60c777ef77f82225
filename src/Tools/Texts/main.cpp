// zelmar720-texts: writes, as C++ for lupdate, the texts the pages put into their controls
// (captions, items, column heads, table rows, units) and the hints, so that the translation files
// hold them. The pages build many of these texts at run time ("Номер 3"), which no scan of the
// sources finds.

#include "Configurator/Core/Hints.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Zelmar;

// Only texts with a Cyrillic letter are the program's own words; numbers, "GPS" and the like
// stay as they are in every language.
bool Russian(const std::string& AText) {
  for (std::size_t i = 0; i + 1 < AText.size(); ++i) {
    const auto Byte = static_cast<unsigned char>(AText[i]);
    if (Byte == 0xD0 || Byte == 0xD1) return true; // the lead byte of U+0400..U+047F in UTF-8
  }
  return false;
}

std::string Quoted(const std::string& AText) {
  std::string Result = "\"";
  for (const char Char : AText) {
    if (Char == '"' || Char == '\\') Result += '\\';
    if (Char == '\n') {
      Result += "\\n";
      continue;
    }
    Result += Char;
  }
  return Result + "\"";
}

void AddControlTexts(THeadlessControls& AControls, std::set<std::string>& ATexts) {
  for (const std::string& Name : AControls.Names()) {
    IControl* Control = AControls.Find(Name);
    // "Caption.Item" keys only find hints; the parts are shown, and are captions and items.
    if (Control->Hint().find('.') == std::string::npos) ATexts.insert(Control->Hint());
    // The caption a layout shows beside the control or over its column.
    ATexts.insert(Control->Label());
    if (auto* Box = dynamic_cast<ICheckBox*>(Control)) ATexts.insert(Box->Caption());
    if (auto* Radio = dynamic_cast<IRadioButton*>(Control)) ATexts.insert(Radio->Caption());
    if (auto* Button = dynamic_cast<IPushButton*>(Control)) ATexts.insert(Button->Caption());
    if (auto* Combo = dynamic_cast<IComboBox*>(Control))
      for (const std::string& Item : Combo->Items())
        ATexts.insert(Item);
    if (auto* Grid = dynamic_cast<IGrid*>(Control)) {
      const std::vector<TGridColumn> Columns = Grid->Columns();
      for (int Column = 0; Column < static_cast<int>(Columns.size()); ++Column) {
        ATexts.insert(Columns[Column].Caption);
        for (int Row = 0; Row < Grid->RowCount(); ++Row)
          ATexts.insert(Grid->CellText({Row, Column}));
      }
    }
  }
}

} // namespace

int main() {
  THeadlessPages Pages;
  Pages.Configurator.MakeAsDefault();
  std::set<std::string> Captions;
  AddControlTexts(Pages.Controls, Captions);
  for (const TSetting& Setting : Settings(Pages)) {
    // A table cell's caption joins its row's and column's texts, which are there already.
    const bool Cell = Setting.Name.find('.') != std::string::npos;
    Captions.insert({Setting.Page, Cell ? std::string() : Setting.Caption, Setting.Unit});
    Captions.insert(Setting.Items.begin(), Setting.Items.end());
  }
  std::set<std::string> Hints;
  const THintsManager Manager(QString(), "Russian");
  for (const THint& Hint : Manager.Hints())
    Hints.insert(Hint.Hint.toStdString());

  std::cout << "// Written by zelmar720-texts for lupdate; not compiled.\n"
               "static const char* const kTexts[] = {\n";
  for (const std::string& Text : Captions)
    if (Russian(Text))
      std::cout << "    QT_TRANSLATE_NOOP(\"" << kCaptionsContext << "\", " << Quoted(Text)
                << "),\n";
  for (const std::string& Text : Hints)
    if (Russian(Text))
      std::cout << "    QT_TRANSLATE_NOOP(\"" << kHintsContext << "\", " << Quoted(Text) << "),\n";
  std::cout << "};\n";
  return 0;
}
