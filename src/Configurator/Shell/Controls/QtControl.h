#pragma once
// The base of the Qt adapters of the controls: an adapter implements a control interface over
// one widget, which it watches through a QPointer (see QtControls.h for who owns what).

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

namespace Zelmar {

// The dynamic property of a widget that holds its control's hint key, for the window's hints.
inline constexpr const char* kHintKeyProperty = "hintKey";
// A changed setting's widget (dynamic property) or table cell (data role) holds the text of the
// value it had before ("Было: 30 с"), which its hint shows; an unchanged one holds none.
inline constexpr const char* kOldValueProperty = "oldValue";
inline constexpr int kOldValueRole = Qt::UserRole + 64;
// The soft background of a changed setting or cell; its text is drawn dark on it.
inline QColor ChangedTint() { return {255, 236, 170}; }

// What every adapter shares: its widget and the lifetime of its connections.
class TQtControlBase {
public:
  explicit TQtControlBase(QWidget* AWidget);
  virtual ~TQtControlBase();
  TQtControlBase(const TQtControlBase&) = delete;
  TQtControlBase& operator=(const TQtControlBase&) = delete;

  // The widget, or null once its Qt parent destroyed it.
  QWidget* Widget() const { return FWidget.data(); }
  // The label a layout places for the control's caption: it shows the caption the editor gives
  // (and carries it as hint key), now or when the editor binds the control.
  void SetCaptionLabel(QLabel* ALabel);
  QLabel* CaptionLabel() const { return FCaptionLabel.data(); }

protected:
  // Receiver of the adapter's connections: they end with the adapter.
  QObject* Context() const { return FContext.get(); }

  // Whether the control is meant to be shown: a widget not placed yet shows with its parent.
  bool WidgetVisible() const { return FVisible; }
  void SetWidgetVisible(bool AVisible);
  // The control's own state; a disabled parent does not change it.
  bool WidgetEnabled() const { return FEnabled; }
  void SetWidgetEnabled(bool AEnabled);
  std::string HintKey() const { return FHint; }
  void SetHintKey(const std::string& AHint);

  std::string LabelText() const { return FLabel; }
  void SetLabelText(const std::string& ALabel);

private:
  void ShowLabel();

  QPointer<QWidget> FWidget;
  std::unique_ptr<QObject> FContext;
  bool FVisible = true;
  bool FEnabled = true;
  std::string FHint;
  std::string FLabel;
  QPointer<QLabel> FCaptionLabel;
};

template <class TInterface, class TWidget>
class TQtControl : public TInterface, public TQtControlBase {
public:
  explicit TQtControl(TWidget* AWidget) : TQtControlBase(AWidget) {}

  bool Visible() const override { return WidgetVisible(); }
  void SetVisible(bool AVisible) override { SetWidgetVisible(AVisible); }
  bool Enabled() const override { return WidgetEnabled(); }
  void SetEnabled(bool AEnabled) override { SetWidgetEnabled(AEnabled); }
  std::string Hint() const override { return HintKey(); }
  void SetHint(const std::string& AHint) override { SetHintKey(AHint); }
  std::string Label() const override { return LabelText(); }
  void SetLabel(const std::string& ALabel) override { SetLabelText(ALabel); }

  TWidget* View() const { return static_cast<TWidget*>(Widget()); }
};

} // namespace Zelmar
