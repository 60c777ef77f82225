#include "Support/EditorFixture.h"

#include "Configurator/Extended/EditorsText.h"

#include <cstring>

namespace Zelmar {
namespace {

using namespace Testing;

class KeyCode : public TEditorFixture {
protected:
  TEditorCodeiButton* Editor = Add<TEditorCodeiButton>("Ключ", &Controls.MaskEdit("Key"), 300);
  THeadlessMaskEdit& Edit = Controls.Get<THeadlessMaskEdit>("Key");
};

TEST_F(KeyCode, ShowsSixBytesAsPairsAndNoKeyAsEmpty) {
  Load(300, {0x01, 0xAB, 0x00, 0xFF, 0x9C, 0x3E});
  Form.Update();
  EXPECT_EQ(Edit.Text(), "01-AB-00-FF-9C-3E");
  Load(300, TBytes(6, 0));
  Form.Update();
  EXPECT_EQ(Edit.Text(), "");
}

TEST_F(KeyCode, LowerCaseStoresTheSameBytesAndShowsUpperCase) {
  ASSERT_TRUE(Edit.UserEnter("0a-bc-de-f1-23-45"));
  EXPECT_EQ(Bytes(300, 6), (TBytes{0x0A, 0xBC, 0xDE, 0xF1, 0x23, 0x45}));
  Form.Update();
  EXPECT_EQ(Edit.Text(), "0A-BC-DE-F1-23-45");
  ASSERT_TRUE(Edit.UserEnter(""));
  EXPECT_EQ(Bytes(300, 6), TBytes(6, 0)) << "the empty text removes the key";
}

TEST_F(KeyCode, RefusesMalformedAndAllZeroCodesWithTheirMessages) {
  ASSERT_TRUE(Edit.UserEnter("11-22-33-44-55-66"));
  EXPECT_FALSE(Edit.UserEnter("11-22-33"));
  EXPECT_EQ(Edit.ErrorText(), "Введено некорректное значение");
  EXPECT_FALSE(Edit.UserEnter("00-00-00-00-00-00"));
  EXPECT_EQ(Edit.ErrorText(), "Введен недопустимый код");
  EXPECT_EQ(Bytes(300, 6), (TBytes{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
}

TEST_F(KeyCode, OtherCharactersPackAsFifteen) {
  Editor->SetValue(std::string("G1-f2-00-00-00-00"));
  EXPECT_EQ(Bytes(300, 2), (TBytes{0xF1, 0xF2}));
}

class MaskedTexts : public TEditorFixture {};

TEST_F(MaskedTexts, EachEditorSetsItsMaskAndStoresTheText) {
  Add<TEditorValet>("Валет", &Controls.MaskEdit("Valet"), 400, 5, nullptr);
  Add<TEditorBalansCheckString>("Баланс", &Controls.MaskEdit("Balance"), 410);
  Add<TEditorPhoneNumber>("Телефон", &Controls.MaskEdit("Phone"), 430, 12);
  const struct {
    const char* Name;
    const char* Good;
    const char* Bad;
    TAddress Address;
    std::size_t Size;
  } Cases[] = {
      {"Valet", "0912", "12345", 400, 5},
      {"Balance", "*100#,+", "*100#a", 410, 16},
      {"Phone", "+7916123456", "+79161234567", 430, 12},
  };
  for (const auto& Case : Cases) {
    auto& Edit = Controls.Get<THeadlessMaskEdit>(Case.Name);
    EXPECT_FALSE(Edit.UserEnter(Case.Bad)) << Case.Name;
    ASSERT_TRUE(Edit.UserEnter(Case.Good)) << Case.Name;
    TBytes Expected(Case.Size, 0);
    std::copy_n(Case.Good, std::strlen(Case.Good), Expected.begin());
    EXPECT_EQ(Bytes(Case.Address, Case.Size), Expected) << Case.Name;
  }
  EXPECT_TRUE(Controls.MaskEdit("Valet").Masked()) << "the valet code is a password";
}

} // namespace
} // namespace Zelmar
