#pragma once
// Finding a setting in the window: what the user types in the ribbon's search box lists the
// settings of all pages whose caption, name, hint or surrounding captions hold its words;
// choosing one opens its page, brings its control into view, gives it the focus and marks it for
// a moment. Values are shown as the command line's show prints them, read from the window's
// image when the list is made.

#include "Configurator/Core/Hints.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/SettingSearch.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Window/SettingPopup.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QLineEdit;
class QTabWidget;
class QTimer;

namespace Zelmar::Shell {

class TSettingFinder : public QObject {
public:
  // How long a found control stays marked.
  static constexpr int kMarkMs = 1500;

  // ABox is the search box, APages the window's pages made over AControls from AImage. A child
  // of the box; Ctrl+F in the box's window focuses the box.
  TSettingFinder(QLineEdit* ABox, QTabWidget* APages, TQtControls& AControls,
                 const THintsManager& AHints, const TConfigAccessor& AImage);
  ~TSettingFinder() override;

  // Lists the settings found for the box's text.
  void Search();
  // Goes to the setting listed in row ARow of the last search.
  void Choose(int ARow);

  // For tests.
  TSettingPopup* Popup() const { return FPopup.data(); }
  // The mark over the control found last, and the timer that takes it away.
  QWidget* Mark() const { return FMark.data(); }
  QTimer* MarkTimer() const { return FMarkTimer; }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // The pages' widget that shows ASetting.
  QWidget* WidgetOf(const TSetting& ASetting) const;
  // ASetting's caption as the list shows it.
  QString ShownCaption(const TSetting& ASetting) const;
  // What the window shows of ASetting besides its caption: hints, captions around the control.
  std::vector<std::string> WindowTexts(const TSetting& ASetting) const;
  // The catalogue's pages over the window's image, as a load leaves them.
  void LoadImage();
  void ShowMark(QWidget* AParent, QRect ARect);

  QLineEdit* FBox;
  QTabWidget* FPages;
  TQtControls& FControls;
  const THintsManager& FHints;
  const TConfigAccessor& FImage;
  // The settings are those of pages of their own, so that their values are read as show
  // reads them, whatever the window's pages are doing.
  THeadlessPages FCatalogue;
  std::vector<TSetting> FSettings;
  std::unique_ptr<TSettingIndex> FIndex;
  std::vector<std::size_t> FFound;
  // Children of the window, which may destroy them before the box and this.
  QPointer<TSettingPopup> FPopup;
  QPointer<QWidget> FMark;
  QTimer* FMarkTimer;
};

} // namespace Zelmar::Shell
