#pragma once
// The list of settings found, under the search box: a row per setting with its caption, its page
// and its value. It takes no focus, so that the user goes on typing in the box, which hands it
// the keys that move in the list; a click or Enter chooses a row.

#include <QTreeWidget>

#include <functional>
#include <vector>

class QKeyEvent;

namespace Zelmar::Shell {

class TSettingPopup : public QTreeWidget {
public:
  struct TRow {
    QString Caption;
    QString Page;
    QString Value;
  };

  // A child of AWindow, over the widgets under the box.
  explicit TSettingPopup(QWidget* AWindow);

  // Lists ARows under ABox, the first one current; hides the list when there are none.
  void ShowRows(const std::vector<TRow>& ARows, const QWidget* ABox);
  // Up, Down, Page Up, Page Down move in the list, Enter chooses, Escape hides it; whether the
  // key was one of those (and the list shown).
  bool HandleKey(const QKeyEvent& AKey);

  // The row chosen, by its index in the rows shown.
  std::function<void(int ARow)> OnChoose;

private:
  void Choose(int ARow);
  void Place(const QWidget* ABox);
};

} // namespace Zelmar::Shell
