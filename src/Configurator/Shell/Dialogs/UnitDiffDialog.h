#pragma once
// "Сравнить с устройством…": the settings whose shown values differ between the unit's
// configuration, just read, and the open document, page by page. Each row is either taken
// from the unit into the document or kept as the document has it; the window puts the result
// into the document as one change.

#include "Configurator/Catalogue/Differences.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Zelmar::Shell {

// The unit's image against the document's, both as a load leaves them.
struct TUnitComparison {
  std::vector<TDifference> Differences;
  // The unit's image refreshed: the values its column shows, and the bits a taken row copies.
  std::vector<std::uint8_t> Unit;
};

TUnitComparison CompareImages(const std::vector<std::uint8_t>& ADocument,
                              const std::vector<std::uint8_t>& AUnit);

class TUnitDiffDialog : public QDialog {
public:
  // ADocument: the open document's image, which the rows were found against.
  TUnitDiffDialog(QWidget* AParent, TUnitComparison AComparison,
                  std::vector<std::uint8_t> ADocument);

  // Whether a row is to be taken from the unit.
  bool AnyTaken() const;
  // The document's image with the taken rows' settings as the unit holds them.
  std::vector<std::uint8_t> Result() const;

  // Says what the table holds, or that nothing differs.
  QLabel* Caption() const { return FCaption; }
  // Columns: page, setting, "В документе", "В устройстве", and the row's check box.
  QTableWidget* Table() const { return FTable; }
  QPushButton* TakeAllButton() const { return FTakeAll; }
  QPushButton* KeepAllButton() const { return FKeepAll; }
  QPushButton* ApplyButton() const { return FApply; }

  static constexpr int kTakeColumn = 4;

private:
  void TakeAll(bool ATake);

  TUnitComparison FComparison;
  std::vector<std::uint8_t> FDocument;
  QLabel* FCaption;
  QTableWidget* FTable;
  QPushButton* FTakeAll;
  QPushButton* FKeepAll;
  QPushButton* FApply;
};

} // namespace Zelmar::Shell
