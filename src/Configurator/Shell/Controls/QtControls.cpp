#include "Configurator/Shell/Controls/QtControls.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Controls/Mask.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Shell/Controls/QtDialogs.h"
#include "Configurator/Shell/Controls/QtNumberBox.h"
#include "Configurator/Shell/Window/WindowUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Zelmar {

namespace {

QString ToQt(const std::string& AText) { return QString::fromStdString(AText); }

// A button shows its caption translated and keeps the text the pages gave, which they read back.
constexpr const char* kSourceTextProperty = "sourceText";

std::string SourceText(const QAbstractButton* AButton) {
  return AButton->property(kSourceTextProperty).toString().toStdString();
}

void SetShownText(QAbstractButton* AButton, const std::string& AText) {
  AButton->setProperty(kSourceTextProperty, ToQt(AText));
  AButton->setText(Shell::TrShown(AText));
}

// "0.00" shows two decimals; whatever follows the zeros (a unit) is no decimal.
int FormatDecimals(const std::string& AFormat) {
  const auto Point = AFormat.find('.');
  if (Point == std::string::npos) return 0;
  int Count = 0;
  for (auto i = Point + 1; i < AFormat.size() && AFormat[i] == '0'; ++i)
    ++Count;
  return Count;
}

// Clears a flag however the block that set it ends.
class TReentryGuard {
public:
  explicit TReentryGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TReentryGuard() { FFlag = false; }
  TReentryGuard(const TReentryGuard&) = delete;
  TReentryGuard& operator=(const TReentryGuard&) = delete;

private:
  bool& FFlag;
};

// The mask only keeps out keystrokes that no text of the mask could follow; a text that might
// still become one passes, so that posting it shows the error instead of swallowing Enter.
class TMaskValidator : public QRegularExpressionValidator {
public:
  using QRegularExpressionValidator::QRegularExpressionValidator;
  State validate(QString& AInput, int& APosition) const override {
    const State Result = QRegularExpressionValidator::validate(AInput, APosition);
    return Result == Intermediate ? Acceptable : Result;
  }
};

constexpr int kNoLengthLimit = 32767; // QLineEdit's own default

} // namespace

TQtControlBase::TQtControlBase(QWidget* AWidget)
    : FWidget(AWidget), FContext(std::make_unique<QObject>()) {}

TQtControlBase::~TQtControlBase() {
  FContext.reset(); // the widget may outlive us: its signals must find no adapter
  if (FWidget && !FWidget->parent()) delete FWidget.data(); // never placed: still ours
}

void TQtControlBase::SetWidgetVisible(bool AVisible) {
  FVisible = AVisible;
  if (!FWidget) return;
  if (!AVisible)
    FWidget->hide();
  else if (FWidget->parentWidget())
    FWidget->show();
  else // showing a widget without a parent would open it as a window; it shows once placed
    FWidget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void TQtControlBase::SetWidgetEnabled(bool AEnabled) {
  FEnabled = AEnabled;
  if (FWidget) FWidget->setEnabled(AEnabled);
}

void TQtControlBase::SetHintKey(const std::string& AHint) {
  FHint = AHint;
  if (FWidget) FWidget->setProperty(kHintKeyProperty, ToQt(AHint));
}

void TQtControlBase::SetCaptionLabel(QLabel* ALabel) {
  FCaptionLabel = ALabel;
  ShowLabel();
}

void TQtControlBase::SetLabelText(const std::string& ALabel) {
  FLabel = ALabel;
  ShowLabel();
}

void TQtControlBase::ShowLabel() {
  if (!FCaptionLabel) return;
  FCaptionLabel->setText(Shell::TrShown(FLabel));
  FCaptionLabel->setProperty(kHintKeyProperty, ToQt(FLabel));
}

QLocale NumberLocale() {
  const QLocale User;
  const QString Point = User.decimalPoint();
  const bool Plain = User.zeroDigit() == QStringLiteral("0") && Point.size() == 1 &&
                     Point.at(0).unicode() > ' ' && Point.at(0).unicode() < 0x80;
  return Plain ? User : QLocale::c();
}

TQtSpinEdit::TQtSpinEdit() : TQtControl(new TNumberBox<QDoubleSpinBox>) {
  auto* Spin = static_cast<TNumberBox<QDoubleSpinBox>*>(View());
  Spin->OnTyped = [this](double AValue) { SetValue(AValue); };
  FErrorPresenter = &TQtMaskEdit::ShowErrorBox;
  Spin->OnRefused = [this](const QString& AText) {
    if (QDoubleSpinBox* Edit = View(); Edit && FErrorPresenter)
      FErrorPresenter(*Edit, AText.toStdString());
  };
  Spin->setLocale(NumberLocale());
  Spin->setKeyboardTracking(false); // a number is taken when committed, not per keystroke
  Spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue); // typed out of range: clamped
  Spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QObject::connect(Spin, &QDoubleSpinBox::valueChanged, Context(),
                   [this](double AValue) { SetValue(AValue); });
  Synchronize();
}

int TQtSpinEdit::Decimals() const { return FFractional ? FormatDecimals(FDisplayFormat) : 0; }

void TQtSpinEdit::SetMin(double AMin) {
  FMin = AMin;
  FMax = std::max(FMax, FMin);
  Synchronize();
}

void TQtSpinEdit::SetMax(double AMax) {
  FMax = AMax;
  FMin = std::min(FMin, FMax);
  Synchronize();
}

void TQtSpinEdit::SetValue(double AValue) {
  if (std::isnan(AValue)) return;
  // Ties go to the even neighbour, as the editors round when they store.
  const double Scale = std::pow(10.0, Decimals());
  const double Value = std::clamp(std::nearbyint(AValue * Scale) / Scale, FMin, FMax);
  const bool Changed = Value != FValue;
  FValue = Value;
  Synchronize(); // also when unchanged: a committed number the limits refused shows the value
  if (Changed) FireChange();
}

void TQtSpinEdit::SetUnit(const std::string& AUnit) {
  FUnit = AUnit;
  if (FUnitLabel) FUnitLabel->setText(Shell::TrShown(FUnit));
}

void TQtSpinEdit::SetUnitLabel(QLabel* ALabel) {
  FUnitLabel = ALabel;
  if (FUnitLabel) FUnitLabel->setText(Shell::TrShown(FUnit));
}

void TQtSpinEdit::SetIncrement(double AIncrement) {
  FIncrement = AIncrement;
  Synchronize();
}

void TQtSpinEdit::SetDisplayFormat(const std::string& AFormat) {
  FDisplayFormat = AFormat;
  Synchronize();
}

void TQtSpinEdit::SetFractional(bool AFractional) {
  FFractional = AFractional;
  Synchronize();
}

void TQtSpinEdit::SetMaxLength(int AMaxLength) {
  FMaxLength = AMaxLength;
  Synchronize();
}

void TQtSpinEdit::Synchronize() {
  QDoubleSpinBox* Spin = View();
  if (!Spin) return;
  const QSignalBlocker Blocker(Spin); // the widget follows the adapter: no echo
  const double Low = std::min(FMin, FValue);
  const double High = std::max(FMax, FValue);
  Spin->setDecimals(Decimals());
  Spin->setSingleStep(FIncrement);
  if (auto* Line = Spin->findChild<QLineEdit*>()) {
    int Length = kNoLengthLimit;
    if (FMaxLength > 0) {
      // Never shorter than a number of the range, which would be shown cut off.
      const auto Longest =
          std::max(Spin->textFromValue(Low).size(), Spin->textFromValue(High).size());
      Length = static_cast<int>(std::max<qsizetype>(FMaxLength, Longest) + Spin->prefix().size() +
                                Spin->suffix().size());
    }
    Line->setMaxLength(Length); // before the value, whose text it would cut otherwise
  }
  Spin->setRange(Low, High);
  Spin->setValue(FValue);
}

TQtCheckBox::TQtCheckBox() : TQtControl(new QCheckBox) {
  QObject::connect(View(), &QCheckBox::toggled, Context(), [this] { FireChange(); });
}

std::string TQtCheckBox::Caption() const { return View() ? SourceText(View()) : std::string(); }

void TQtCheckBox::SetCaption(const std::string& ACaption) {
  if (QCheckBox* Box = View()) SetShownText(Box, ACaption);
}

bool TQtCheckBox::Checked() const { return View() && View()->isChecked(); }

void TQtCheckBox::SetChecked(bool AChecked) {
  if (QCheckBox* Box = View()) Box->setChecked(AChecked); // toggled fires on a real change
}

TQtRadioButton::TQtRadioButton() : TQtControl(new QRadioButton) {
  QObject::connect(View(), &QRadioButton::clicked, Context(), [this] { FireChange(); });
}

std::string TQtRadioButton::Caption() const { return View() ? SourceText(View()) : std::string(); }

void TQtRadioButton::SetCaption(const std::string& ACaption) {
  if (QRadioButton* Radio = View()) SetShownText(Radio, ACaption);
}

bool TQtRadioButton::Checked() const { return View() && View()->isChecked(); }

void TQtRadioButton::SetChecked(bool AChecked) {
  QRadioButton* Radio = View();
  if (!Radio) return;
  if (AChecked) {
    Radio->setChecked(true);
    return;
  }
  // An exclusive button refuses to be unchecked; the program may leave its group empty.
  const bool Exclusive = Radio->autoExclusive();
  Radio->setAutoExclusive(false);
  Radio->setChecked(false);
  Radio->setAutoExclusive(Exclusive);
}

TQtComboBox::TQtComboBox() : TQtControl(new QComboBox) {
  QComboBox* Combo = View();
  Combo->setEditable(false);
  Combo->setMaxVisibleItems(8);
  QObject::connect(Combo, &QComboBox::currentIndexChanged, Context(), [this] { FireChange(); });
}

std::vector<std::string> TQtComboBox::Items() const {
  std::vector<std::string> Result;
  if (const QComboBox* Combo = View())
    for (int i = 0; i < Combo->count(); ++i)
      Result.push_back(Combo->itemData(i).toString().toStdString());
  return Result;
}

void TQtComboBox::SetItems(const std::vector<std::string>& AItems) {
  QComboBox* Combo = View();
  if (!Combo) return;
  const QSignalBlocker Blocker(Combo);
  Combo->clear();
  for (const std::string& Item : AItems)
    Combo->addItem(Shell::TrShown(Item), ToQt(Item)); // the item as the pages know it in its data
  Combo->setCurrentIndex(-1); // adding to an empty list selected the first item
}

int TQtComboBox::ItemIndex() const { return View() ? View()->currentIndex() : -1; }

void TQtComboBox::SetItemIndex(int AIndex) {
  QComboBox* Combo = View();
  if (!Combo) return;
  Combo->setCurrentIndex(AIndex >= 0 && AIndex < Combo->count() ? AIndex : -1);
}

int TQtComboBox::DropDownRows() const { return View() ? View()->maxVisibleItems() : 0; }

void TQtComboBox::SetDropDownRows(int ARows) {
  if (QComboBox* Combo = View()) Combo->setMaxVisibleItems(ARows);
}

TQtPushButton::TQtPushButton() : TQtControl(new QPushButton) {
  // In a dialog, Enter belongs to its default button, not to whichever button has the focus.
  View()->setAutoDefault(false);
  QObject::connect(View(), &QPushButton::clicked, Context(), [this] { FireChange(); });
}

std::string TQtPushButton::Caption() const { return View() ? SourceText(View()) : std::string(); }

void TQtPushButton::SetCaption(const std::string& ACaption) {
  if (QPushButton* Button = View()) SetShownText(Button, ACaption);
}

QString TQtPushButton::GlyphPath(const std::string& AResourceName) {
  return ":/icons/" + ToQt(AResourceName) + ".png";
}

void TQtPushButton::SetGlyph(const std::string& AResourceName) {
  FGlyph = AResourceName;
  QPushButton* Button = View();
  if (!Button) return;
  const QString Path = GlyphPath(AResourceName);
  if (AResourceName.empty() || !QFile::exists(Path)) {
    Button->setIcon(QIcon());
    return;
  }
  Button->setIcon(QIcon(Path));
  Button->setIconSize(QImageReader(Path).size()); // the picture as drawn, not scaled to 16
}

TQtMaskEdit::TQtMaskEdit() : TQtControl(new QLineEdit) {
  // Enter and leaving the field both end in editingFinished.
  QObject::connect(View(), &QLineEdit::editingFinished, Context(), [this] { Post(); });
}

void TQtMaskEdit::SetText(const std::string& AText) {
  // The widget shows the text even when unchanged: it drops whatever was typed but not posted.
  if (QLineEdit* Edit = View(); Edit && Edit->text() != ToQt(AText)) Edit->setText(ToQt(AText));
  if (AText == FText) return;
  FText = AText;
  FireChange();
}

void TQtMaskEdit::SetMaxLength(int AMaxLength) {
  FMaxLength = AMaxLength;
  if (QLineEdit* Edit = View()) Edit->setMaxLength(AMaxLength > 0 ? AMaxLength : kNoLengthLimit);
}

bool TQtMaskEdit::Masked() const { return View() && View()->echoMode() == QLineEdit::Password; }

void TQtMaskEdit::SetMasked(bool AMasked) {
  if (QLineEdit* Edit = View())
    Edit->setEchoMode(AMasked ? QLineEdit::Password : QLineEdit::Normal);
}

void TQtMaskEdit::SetMask(const std::string& ARegularExpression) {
  FMask = ARegularExpression;
  QLineEdit* Edit = View();
  if (!Edit) return;
  const QValidator* Old = Edit->validator();
  // The validator anchors the expression to the whole text.
  Edit->setValidator(ARegularExpression.empty()
                         ? nullptr
                         : new TMaskValidator(QRegularExpression(ToQt(ARegularExpression)), Edit));
  delete Old;
}

void TQtMaskEdit::ShowErrorBox(QWidget& AEdit, const std::string& AErrorText) {
  // Shown once the posting is over: a modal box inside a change of focus would post again.
  QWidget* Edit = &AEdit;
  QTimer::singleShot(0, Edit, [Edit, Text = ToQt(AErrorText)] {
    QMessageBox::warning(Edit->window(), Shell::TrQ("Window", Shell::kProgramTitle), Text);
  });
}

void TQtMaskEdit::Post() {
  const QPointer<QLineEdit> Edit = View();
  if (!Edit || FPosting) return;
  const std::string Text = Edit->text().toStdString();
  if (Text == FText) return; // nothing new to take
  const TReentryGuard Guard(FPosting);
  std::string ErrorText = MaskRefusal(*this, Text);
  bool Error = !ErrorText.empty();
  if (const TValidateEvent Validate = OnValidate()) Validate(*this, Text, ErrorText, Error);
  if (!Error) {
    SetText(Text);
    return;
  }
  if (!Edit) return;
  Edit->setText(ToQt(FText));
  if (FErrorPresenter) FErrorPresenter(*Edit, ErrorText);
}

TQtTrackBar::TQtTrackBar() : TQtControl(new TTrackView) {
  QSlider* Slider = View()->Slider();
  // Any action of the user takes the slider's position, even one that leaves it where it stood
  // (a value outside the scale shows the slider at an end); the program's moves are silenced by
  // the view.
  QObject::connect(Slider, &QSlider::actionTriggered, Context(),
                   [this, Slider] { SetPosition(Slider->sliderPosition()); });
  QObject::connect(Slider, &QSlider::valueChanged, Context(),
                   [this](int AValue) { SetPosition(AValue); });
  Synchronize();
}

void TQtTrackBar::SetMin(int AMin) {
  FMin = AMin;
  FMax = std::max(FMax, FMin);
  SetPosition(std::clamp(FPosition, FMin, FMax)); // shows the new range even when unmoved
}

void TQtTrackBar::SetMax(int AMax) {
  FMax = AMax;
  FMin = std::min(FMin, FMax);
  SetPosition(std::clamp(FPosition, FMin, FMax)); // shows the new range even when unmoved
}

void TQtTrackBar::SetPosition(int APosition) {
  const bool Changed = APosition != FPosition;
  FPosition = APosition;
  Synchronize();
  if (Changed) FireChange();
}

void TQtTrackBar::SetScale(const TTrackScale& AScale) {
  if (TTrackView* Track = View()) Track->SetScale(AScale);
  Synchronize();
}

void TQtTrackBar::Synchronize() {
  if (TTrackView* Track = View()) Track->Show(FMin, FMax, FPosition);
}

TQtControls::TQtControls() = default;

TQtControls::~TQtControls() = default;

ISpinEdit& TQtControls::SpinEdit(const std::string& AName) { return Get<TQtSpinEdit>(AName); }
ICheckBox& TQtControls::CheckBox(const std::string& AName) { return Get<TQtCheckBox>(AName); }
IRadioButton& TQtControls::RadioButton(const std::string& AName) {
  return Get<TQtRadioButton>(AName);
}
IComboBox& TQtControls::ComboBox(const std::string& AName) { return Get<TQtComboBox>(AName); }
IPushButton& TQtControls::PushButton(const std::string& AName) { return Get<TQtPushButton>(AName); }
IMaskEdit& TQtControls::MaskEdit(const std::string& AName) { return Get<TQtMaskEdit>(AName); }
ITrackBar& TQtControls::TrackBar(const std::string& AName) { return Get<TQtTrackBar>(AName); }
IGrid& TQtControls::Grid(const std::string& AName) { return Get<TQtGrid>(AName); }

void TQtControls::Adopt(const std::string& AName, IControl& AControl) {
  if (QWidget* View = dynamic_cast<TQtControlBase&>(AControl).Widget())
    View->setObjectName(ToQt(AName)); // the layout code and tests find the widget by it
  if (auto* Edit = dynamic_cast<TQtMaskEdit*>(&AControl)) Edit->SetErrorPresenter(FErrorPresenter);
  if (auto* Spin = dynamic_cast<TQtSpinEdit*>(&AControl)) Spin->SetErrorPresenter(FErrorPresenter);
  if (auto* Track = dynamic_cast<TQtTrackBar*>(&AControl)) Track->SetScale(TrackScaleOf(AName));
}

QWidget* TQtControls::Widget(const std::string& AName) const {
  const auto* Control = dynamic_cast<const TQtControlBase*>(Find(AName));
  return Control ? Control->Widget() : nullptr;
}

IControl* TQtControls::Find(const std::string& AName) const {
  const auto It = FControls.find(AName);
  return It == FControls.end() ? nullptr : It->second.get();
}

std::vector<std::string> TQtControls::Names() const {
  std::vector<std::string> Result;
  for (const auto& [Name, Control] : FControls)
    Result.push_back(Name);
  return Result;
}

std::string TQtControls::NameOf(const IControl* AControl) const {
  for (const auto& [Name, Control] : FControls)
    if (Control.get() == AControl) return Name;
  return {};
}

void TQtControls::SetErrorPresenter(TErrorPresenter APresenter) {
  FErrorPresenter = std::move(APresenter);
  for (const auto& [Name, Control] : FControls)
    if (auto* Edit = dynamic_cast<TQtMaskEdit*>(Control.get()))
      Edit->SetErrorPresenter(FErrorPresenter);
    else if (auto* Spin = dynamic_cast<TQtSpinEdit*>(Control.get()))
      Spin->SetErrorPresenter(FErrorPresenter);
}

void TQtControls::SetDialogScript(const std::string& AName, TQtDialogScript AScript) {
  FDialogScripts[AName] = std::move(AScript);
}

int TQtControls::DialogsShown(const std::string& AName) const {
  const auto It = FDialogsShown.find(AName);
  return It == FDialogsShown.end() ? 0 : It->second;
}

std::unique_ptr<IDialog> TQtControls::CreateDialog(const std::string& AName) {
  ZCHECK(AName == kOutputDialog); // the only dialog the pages ask for
  auto Dialog = CreateOutputActionDialog();
  Dialog->QtControls().SetErrorPresenter(FErrorPresenter); // refusals shown as the window's are
  Dialog->SetOnExecute([this, AName] { ++FDialogsShown[AName]; });
  if (const auto It = FDialogScripts.find(AName); It != FDialogScripts.end())
    Dialog->SetScript(It->second);
  return Dialog;
}

} // namespace Zelmar
