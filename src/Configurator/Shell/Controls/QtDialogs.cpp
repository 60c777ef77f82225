#include "Configurator/Shell/Controls/QtDialogs.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace Zelmar {

namespace {

using Shell::TrQ;
using Shell::TrShown;

constexpr const char* kSymbolFont = "Pulse";

void SetFontFamily(QWidget& AWidget, const char* AFamily) {
  QFont Font = AWidget.font();
  Font.setFamily(AFamily);
  AWidget.setFont(Font);
}

QLabel* Label(const QString& AText, const char* AObjectName) {
  auto* Result = new QLabel(AText);
  Result->setObjectName(AObjectName);
  Result->setAlignment(Qt::AlignCenter);
  return Result;
}

} // namespace

TQtDialog::TQtDialog()
    : FControls(std::make_unique<TQtControls>()), FDialog(std::make_unique<QDialog>()) {}

TQtDialog::~TQtDialog() = default;

void TQtDialog::CentreOnActiveWindow() {
  FDialog->adjustSize();
  QWidget* Owner = QApplication::activeWindow();
  if (Owner == FDialog.get()) Owner = nullptr;
  QRect Area;
  QMargins Margins; // of the frame, unknown for a window not shown yet: taken from the owner's
  if (Owner) {
    Area = Owner->frameGeometry();
    if (const QWindow* Window = Owner->windowHandle()) Margins = Window->frameMargins();
  } else if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
    Area = Screen->availableGeometry();
  }
  QRect Frame(QPoint(), FDialog->size().grownBy(Margins));
  Frame.moveCenter(Area.center());
  FDialog->move(Frame.topLeft());
  // Kept above its owner by the window manager, without the owner owning the dialog.
  if (Owner && Owner->windowHandle()) {
    FDialog->winId();
    FDialog->windowHandle()->setTransientParent(Owner->windowHandle());
  }
}

bool TQtDialog::Execute(const std::string& ACaption) {
  // The caption is the page's (Russian, as hint keys are): shown in the window's language.
  FDialog->setWindowTitle(TrShown(ACaption));
  if (FOnExecute) FOnExecute();
  CentreOnActiveWindow();
  if (TQtDialogScript Script = FScript)
    // Runs inside the modal loop, once the dialog is on the screen.
    QTimer::singleShot(0, FDialog.get(), [this, Script, ACaption] {
      Script(*FDialog, *FControls, ACaption);
      if (FDialog->isVisible()) FDialog->reject(); // a script never leaves the loop running
    });
  return FDialog->exec() == QDialog::Accepted;
}

std::unique_ptr<TQtDialog> CreateOutputActionDialog() {
  auto Result = std::make_unique<TQtDialog>();
  QDialog& Dialog = Result->Dialog();
  TQtControls& Controls = Result->QtControls();

  Controls.PushButton("Type");
  QWidget* Type = Controls.Widget("Type");
  SetFontFamily(*Type, kSymbolFont);
  const char* const Edits[] = {"TurnOnDelay", "PulseTime", "FrontTime", "PulseCount"};
  for (const char* Name : Edits)
    Controls.SpinEdit(Name);
  for (const char* Name : {"TurnOnDelay", "PulseTime", "FrontTime"}) {
    static_cast<QDoubleSpinBox*>(Controls.Widget(Name))->setSuffix(TrQ("Window", " с."));
    Controls.Get<TQtSpinEdit>(Name).Synchronize();
  }

  //            Задержка     Импульс     Пауза     Раз
  //   [Type]  [delay]   <  [pulse]  >  [pause] X [count]
  auto* Fields = new QGridLayout;
  Fields->addWidget(Label(TrQ("Window", "Задержка"), "TurnOnDelayLabel"), 0, 1);
  Fields->addWidget(Label(TrQ("Window", "Импульс"), "PulseTimeLabel"), 0, 3);
  Fields->addWidget(Label(TrQ("Window", "Пауза"), "FrontTimeLabel"), 0, 5);
  Fields->addWidget(Label(TrQ("Window", "Раз"), "PulseCountLabel"), 0, 7);
  Fields->addWidget(Type, 1, 0);
  for (int i = 0; i < 4; ++i)
    Fields->addWidget(Controls.Widget(Edits[i]), 1, 1 + 2 * i);
  const char* const Symbols[] = {"<", ">", "X"};
  for (int i = 0; i < 3; ++i) {
    QLabel* Symbol = Label(Symbols[i], "Symbol");
    SetFontFamily(*Symbol, kSymbolFont); // the pulse edges, as the grid draws them
    Fields->addWidget(Symbol, 1, 2 + 2 * i);
  }

  auto* Apply = new QPushButton(TrQ("Window", "Применить"));
  Apply->setObjectName("Apply");
  Apply->setDefault(true);
  auto* Cancel = new QPushButton(TrQ("Window", "Отмена"));
  Cancel->setObjectName("Cancel");
  QObject::connect(Apply, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(Apply);
  Buttons->addWidget(Cancel);

  auto* Layout = new QVBoxLayout(&Dialog);
  Layout->addLayout(Fields);
  Layout->addLayout(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize); // no resizing
  return Result;
}

} // namespace Zelmar
