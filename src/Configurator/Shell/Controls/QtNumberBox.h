#pragma once
// The number field of the window: one rule for every spin box a user types a number into.

#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>

#include <cmath>
#include <functional>
#include <utility>

namespace Zelmar {

inline constexpr const char* kNotANumber =
    TrNoop("Window", "«%1» — не число. Введите число; дробную часть отделяют запятой или точкой.");

// A spin box (QDoubleSpinBox, or QSpinBox for whole numbers) that takes both "," and "." as the
// decimal mark (the other one is shown as its
// locale's as it is typed: a group separator read as such would make "1,5" fifteen), and that
// drops no typed character: any text may stand while typed, and is read when committed (Enter,
// leaving the field, a step): a number, even out of the limits, goes to OnTyped; anything else
// is refused through OnRefused and the value shows again.
template <class TBase> class TNumberBox : public TBase {
public:
  std::function<void(double)> OnTyped;
  std::function<void(const QString&)> OnRefused;

  QValidator::State validate(QString& AText, int& APosition) const override {
    const auto [Start, End] = NumberSpan(AText);
    const QChar Point = DecimalPoint();
    const QChar Other = Point == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    for (qsizetype i = Start; i < End; ++i)
      if (AText[i] == Other) AText[i] = Point;
    return TBase::validate(AText, APosition) == QValidator::Acceptable ? QValidator::Acceptable
                                                                       : QValidator::Intermediate;
  }

  void stepBy(int ASteps) override {
    if (TakeTyped()) TBase::stepBy(ASteps);
  }

protected:
  void keyPressEvent(QKeyEvent* AEvent) override {
    // A refused text keeps Enter from a dialog's default button, which would take the dialog.
    if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && !TakeTyped()) {
      AEvent->accept();
      return;
    }
    TBase::keyPressEvent(AEvent);
  }
  void focusOutEvent(QFocusEvent* AEvent) override {
    TakeTyped();
    TBase::focusOutEvent(AEvent);
  }

private:
  QChar DecimalPoint() const { return this->locale().decimalPoint().at(0); }
  QString ValueText() const {
    return this->prefix() + this->textFromValue(this->value()) + this->suffix();
  }

  // Where the number stands in a text of the field: between the prefix and the suffix.
  std::pair<qsizetype, qsizetype> NumberSpan(const QString& AText) const {
    const qsizetype Start = AText.startsWith(this->prefix()) ? this->prefix().size() : 0;
    qsizetype End = AText.size();
    if (!this->suffix().isEmpty() && AText.endsWith(this->suffix()) &&
        End - this->suffix().size() >= Start)
      End -= this->suffix().size();
    return {Start, End};
  }

  // Reads what was typed; false when it was refused.
  bool TakeTyped() {
    const QString Text = this->lineEdit()->text();
    if (Text == ValueText()) return true;
    const auto [Start, End] = NumberSpan(Text);
    QString Number = Text.mid(Start, End - Start).trimmed();
    Number.remove(this->locale().groupSeparator());
    if (Number.isEmpty()) { // nothing typed: the value stays
      this->lineEdit()->setText(ValueText());
      return true;
    }
    bool Ok = false;
    const double Typed = this->locale().toDouble(Number, &Ok);
    if (Ok && std::isfinite(Typed)) {
      if (OnTyped) OnTyped(Typed);
      return true;
    }
    this->lineEdit()->setText(ValueText());
    if (OnRefused) OnRefused(Shell::TrQ("Window", kNotANumber).arg(Number));
    return false;
  }
};

} // namespace Zelmar
