/*
 * Checks the text editors built on a mask edit. The key code editor shows six bytes as hex pairs
 * joined by dashes. The valet code, balance-check string and phone number editors run over shared
 * parameterised cases. A refused entry must show the kind's rule as error text and leave both the
 * shown text and the bytes unchanged. An accepted entry must be stored zero-padded and read back
 * as typed. Each field is framed by bytes no setting owns, so any write past either end shows up.
 */
#include "Support/EditorFixture.h"

#include "Configurator/Extended/EditorsText.h"

#include <cstring>

namespace Zelmar {
namespace {

using namespace Testing;

// Editor is declared before Edit, so the editor is added before Edit fetches the control by name.
class KeyCode : public TEditorFixture {
protected:
  TEditorCodeiButton* Editor = Add<TEditorCodeiButton>("Ключ", &Controls.MaskEdit("Key"), 300);
  THeadlessMaskEdit& Edit = Controls.Get<THeadlessMaskEdit>("Key");
};

TEST_F(KeyCode, ShowsSixBytesAsPairsAndNoKeyAsEmpty) {
  // Each byte is shown as two upper-case hex digits joined by dashes. Six zero bytes mean no key
  // and show as empty text.
  Load(300, {0x01, 0xAB, 0x00, 0xFF, 0x9C, 0x3E});
  Form.Update();
  EXPECT_EQ(Edit.Text(), "01-AB-00-FF-9C-3E");
  Load(300, TBytes(6, 0));
  Form.Update();
  EXPECT_EQ(Edit.Text(), "");
}

constexpr const char* kKeyCodeRule =
    "код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB";

// Each case starts again from kPrevious. Twelve hex digits in either case, with all dashes or
// none, are taken and shown upper-case with dashes. Empty text stores six zeros. An all-zero code
// is refused with its own message. Wrong lengths, mixed dashes or a non-hex digit are refused with
// kKeyCodeRule.
TEST_F(KeyCode, TypedCodesAreTakenWithOrWithoutDashesAndShownInOneForm) {
  const TBytes kPrevious{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
  const struct {
    const char* Typed;
    const char* Shown; // afterwards; a refused text leaves the previous code
    TBytes Stored;
    const char* Error; // empty: taken
  } Cases[] = {
      {"0a1b2c3d4e5f", "0A-1B-2C-3D-4E-5F", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, ""},
      {"0123456789AB", "01-23-45-67-89-AB", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}, ""},
      {"0a-bc-de-f1-23-45", "0A-BC-DE-F1-23-45", {0x0A, 0xBC, 0xDE, 0xF1, 0x23, 0x45}, ""},
      {"01-23-45-67-89-AB", "01-23-45-67-89-AB", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}, ""},
      {"", "", TBytes(6, 0), ""}, // removes the key
      {"000000000000", "11-22-33-44-55-66", kPrevious, "Введен недопустимый код"},
      {"00-00-00-00-00-00", "11-22-33-44-55-66", kPrevious, "Введен недопустимый код"},
      {"11-22-33", "11-22-33-44-55-66", kPrevious, kKeyCodeRule},
      {"0123456789A", "11-22-33-44-55-66", kPrevious, kKeyCodeRule},
      {"0123456789ABC", "11-22-33-44-55-66", kPrevious, kKeyCodeRule},
      {"01-23456789AB", "11-22-33-44-55-66", kPrevious, kKeyCodeRule},
      {"0123456789AG", "11-22-33-44-55-66", kPrevious, kKeyCodeRule},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    Load(300, kPrevious);
    Form.Update();
    // UserEnter reports success exactly when the case expects an empty error text.
    EXPECT_EQ(Edit.UserEnter(Case.Typed), *Case.Error == 0);
    EXPECT_EQ(Edit.ErrorText(), Case.Error);
    EXPECT_EQ(Edit.Text(), Case.Shown);
    EXPECT_EQ(Bytes(300, 6), Case.Stored);
    // Updating again from the image must give the same text, so what was stored and what is shown
    // agree.
    Form.Update();
    EXPECT_EQ(Edit.Text(), Case.Shown) << "the stored code reads back as shown";
  }
}

TEST_F(KeyCode, OtherCharactersPackAsFifteen) {
  // A character that is not a hex digit packs as 15, so "G1" gives 0xF1. Lower-case "f2" still
  // gives 0xF2.
  Editor->SetValue(std::string("G1-f2-00-00-00-00"));
  EXPECT_EQ(Bytes(300, 2), (TBytes{0xF1, 0xF2}));
}

enum class TTextKind { Valet, BalanceCheck, Phone };

struct TTypedText {
  TTextKind Kind;
  // MaxSize counts a closing zero, so the field holds MaxSize - 1 characters: a valet field of 5
  // takes "0912" and refuses "12345".
  std::uint8_t MaxSize; // the field's size; the balance-check field is always 16 bytes
  const char* Text;
  bool Accepted;
};

// Lets gtest print a case readably when it fails. kKinds is indexed in the enum's order.
void PrintTo(const TTypedText& ACase, std::ostream* AOut) {
  static const char* const kKinds[] = {"valet code", "balance-check string", "phone number"};
  *AOut << kKinds[static_cast<int>(ACase.Kind)] << " in " << int{ACase.MaxSize} << " bytes, \""
        << ACase.Text << "\" " << (ACase.Accepted ? "accepted" : "refused");
}

// What the user is told when a text of the case's kind is refused.
std::string Rule(const TTypedText& ACase) {
  // The number of places is MaxSize - 1, for example 4 for a valet field of 5 bytes or 11 for a
  // phone field of 12.
  const std::string Places = std::to_string(ACase.MaxSize - 1);
  switch (ACase.Kind) {
  case TTextKind::Valet: // its edit holds no more characters than the code has places
    // A valet text longer than its places gets a length message. A text of the right length that
    // holds a non-digit gets the digits rule instead.
    if (std::strlen(ACase.Text) > ACase.MaxSize - 1u) return "длиннее " + Places + " символов";
    return "код VALET — не более " + Places + " цифр";
  case TTextKind::BalanceCheck:
    // Fixed at 15 characters because the balance-check field is 16 bytes in every case.
    return "запрос баланса — не более 15 символов: цифры и знаки «*», «#», «+», «,»";
  case TTextKind::Phone:
    return "номер телефона — не более " + Places + " символов: цифры и знаки «+», «*», «#», «,»";
  }
  return {};
}

// One editor of the case's kind over a field framed by bytes that no setting owns.
class MaskedText : public TEditorFixture, public testing::WithParamInterface<TTypedText> {
protected:
  static constexpr TAddress kAddress = 400;
  // Written just before and just after the field. An unchanged frame after an entry shows that
  // nothing outside the field was written.
  static constexpr std::uint8_t kFrame = 0xEE;
  // One character that every kind accepts. It is loaded before each case so a refused entry can be
  // seen to leave it.
  static constexpr const char* kPrevious = "5";

  void SetUp() override {
    IControl* Control = &Controls.MaskEdit("Edit");
    switch (GetParam().Kind) {
    case TTextKind::Valet:
      Add<TEditorValet>("Валет", Control, kAddress, GetParam().MaxSize, nullptr);
      break;
    case TTextKind::BalanceCheck:
      // No size is given, and the cases use 16 bytes for this kind.
      Add<TEditorBalansCheckString>("Баланс", Control, kAddress);
      break;
    case TTextKind::Phone:
      Add<TEditorPhoneNumber>("Телефон", Control, kAddress, GetParam().MaxSize);
      break;
    }
    // The Size() + 2 bytes from kAddress - 1 are: frame, the previous text, zero padding, frame.
    TBytes Field(Size() + 2, 0);
    Field.front() = Field.back() = kFrame;
    Field[1] = static_cast<std::uint8_t>(kPrevious[0]);
    Load(kAddress - 1, Field);
    Form.Update();
    ASSERT_EQ(Edit.Text(), kPrevious);
  }

  std::size_t Size() const { return GetParam().MaxSize; }

  THeadlessMaskEdit& Edit = Controls.Get<THeadlessMaskEdit>("Edit");
};

TEST_P(MaskedText, AcceptedTextIsStoredZeroPaddedAndRefusedTextChangesNothing) {
  const TTypedText& Case = GetParam();
  // Taken after SetUp's load, so a refused entry must leave the frame and the old text exactly as
  // they were.
  const TBytes Before = Bytes(kAddress - 1, Size() + 2);

  ASSERT_EQ(Edit.UserEnter(Case.Text), Case.Accepted) << Edit.ErrorText();
  if (!Case.Accepted) {
    EXPECT_EQ(Edit.ErrorText(), Rule(Case));
    EXPECT_EQ(Edit.Text(), kPrevious);
    EXPECT_EQ(Bytes(kAddress - 1, Size() + 2), Before);
    return;
  }
  // The accepted texts are ASCII, which Windows-1251 keeps byte for byte.
  TBytes Expected(Size() + 2, 0);
  Expected.front() = Expected.back() = kFrame;
  // An accepted text must lie right after the first frame byte, followed by zeros up to the second
  // frame byte.
  std::copy_n(Case.Text, std::strlen(Case.Text), Expected.begin() + 1);
  EXPECT_EQ(Bytes(kAddress - 1, Size() + 2), Expected);
  Form.Update();
  EXPECT_EQ(Edit.Text(), Case.Text) << "the stored text reads back as typed";
}

// Only decimal digits, at most MaxSize - 1 of them.
INSTANTIATE_TEST_SUITE_P(ValetCode, MaskedText,
                         testing::Values(TTypedText{TTextKind::Valet, 5, "", true},
                                         TTypedText{TTextKind::Valet, 5, "1", true},
                                         TTypedText{TTextKind::Valet, 5, "0912", true},
                                         TTypedText{TTextKind::Valet, 5, "12345", false},
                                         TTypedText{TTextKind::Valet, 9, "12345678", true},
                                         TTypedText{TTextKind::Valet, 9, "123456789", false},
                                         TTypedText{TTextKind::Valet, 5, "12a", false},
                                         TTypedText{TTextKind::Valet, 5, "A1", false},
                                         TTypedText{TTextKind::Valet, 5, "+12", false},
                                         TTypedText{TTextKind::Valet, 5, "1#", false},
                                         TTypedText{TTextKind::Valet, 5, "1*2", false},
                                         TTypedText{TTextKind::Valet, 5, "1,2", false},
                                         TTypedText{TTextKind::Valet, 5, "1 2", false},
                                         TTypedText{TTextKind::Valet, 5, "-12", false},
                                         TTypedText{TTextKind::Valet, 5, "1.5", false},
                                         TTypedText{TTextKind::Valet, 5, "1д", false}));

// Up to 15 characters, each a digit or one of "#", ",", "+", "*".
INSTANTIATE_TEST_SUITE_P(
    BalanceCheckString, MaskedText,
    testing::Values(TTypedText{TTextKind::BalanceCheck, 16, "", true},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100#", true},
                    TTypedText{TTextKind::BalanceCheck, 16, "#102*1#", true},
                    TTypedText{TTextKind::BalanceCheck, 16, "+7,*#", true},
                    TTypedText{TTextKind::BalanceCheck, 16, "0123456789*#,+*", true},
                    TTypedText{TTextKind::BalanceCheck, 16, "0123456789*#,+*1", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100#a", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100-1#", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100|#", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*1 0#", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100#.", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "(100)", false},
                    TTypedText{TTextKind::BalanceCheck, 16, "*100#б", false}));

// Digits and "+", ",", "*", "#", at most MaxSize - 1 of them.
INSTANTIATE_TEST_SUITE_P(
    PhoneNumber, MaskedText,
    testing::Values(TTypedText{TTextKind::Phone, 12, "", true},
                    TTypedText{TTextKind::Phone, 12, "+7916123456", true},
                    TTypedText{TTextKind::Phone, 12, "89161234567", true},
                    TTypedText{TTextKind::Phone, 12, "*#,+0", true},
                    TTypedText{TTextKind::Phone, 12, "+79161234567", false},
                    TTypedText{TTextKind::Phone, 21, "+7916123456,,*123#45", true},
                    TTypedText{TTextKind::Phone, 21, "+7916123456,,*123#456", false},
                    TTypedText{TTextKind::Phone, 12, "8(916)12345", false},
                    TTypedText{TTextKind::Phone, 12, "8-916-123", false},
                    TTypedText{TTextKind::Phone, 12, "8 916", false},
                    TTypedText{TTextKind::Phone, 12, "+7916a", false},
                    TTypedText{TTextKind::Phone, 12, "12|3", false},
                    TTypedText{TTextKind::Phone, 12, "8.916", false},
                    TTypedText{TTextKind::Phone, 12, "+7916ж", false}));

class ValetCode : public TEditorFixture {};

// The valet editor masks its edit as the password editor does.
TEST_F(ValetCode, IsHiddenLikeAPassword) {
  Add<TEditorValet>("Валет", &Controls.MaskEdit("Valet"), 400, 5, nullptr);
  EXPECT_TRUE(Controls.MaskEdit("Valet").Masked());
}

} // namespace
} // namespace Zelmar
