/*
 * Checks the remote access page against its stretch of the configuration image: the options byte
 * 4861, one byte per phone number from 4862 to 4869, a five-byte password at 4870, a 16-bit audio
 * port time at 4875 and the microphone and speaker levels at 4877 and 4878. Each test first writes
 * factory defaults with MakeAsDefault. It then either works the headless controls and reads the
 * bytes back, or loads raw bytes with LoadBytes and calls Update so the page repairs them and
 * resets its controls.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormRemoteAccess.h"

namespace Zelmar {
namespace {

using namespace Testing;

class RemoteAccessPage : public TPageFixture<TFormRemoteAccess> {
protected:
  // The password field as the image holds it: the text, zero-padded to 5 bytes.
  static TBytes PasswordField(const std::string& APassword) {
    // Copies the text, then pads or cuts it to five bytes, so a four-character code is followed by
    // one zero byte, the layout the page writes.
    TBytes Field(APassword.begin(), APassword.end());
    Field.resize(5, 0);
    return Field;
  }
};

TEST_F(RemoteAccessPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  // 0x05 has bits 0 and 2 set and the password request bits 1 and 3 clear; choosing any number
  // later clears bit 0 and gives 0x04.
  EXPECT_EQ(Config.Data()[4861], 0x05) << "registered numbers, no password, confirmation sent";
  // Each phone byte keeps SMS access in bit 0, DTMF access in bit 1 and the reaction in bits 2 to
  // 5: 0x07 is reaction 1 with both accesses, 0x0B reaction 2 with both, and 0x00 reaction 0 with
  // neither.
  EXPECT_EQ(Bytes(4862, 8), (TBytes{0x07, 0x07, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Bytes(4870, 5), PasswordField(Configurator.FactoryAccessCode()));
  // A little-endian 16-bit count of seconds: 40 + 0 * 256 = 40.
  EXPECT_EQ(Bytes(4875, 2), (TBytes{40, 0}));
  EXPECT_EQ(Config.Data()[4877], 8);
  // The speaker byte is 70 plus twice the track position, so the default position 8 is stored as
  // 86.
  EXPECT_EQ(Config.Data()[4878], 86);
  EXPECT_EQ(Config.Data()[4879], 0);
  EXPECT_TRUE(Config.Defaults());
  EXPECT_FALSE(Config.Changed());

  EXPECT_TRUE(Radio("AccessModeRegistered").Checked());
  EXPECT_TRUE(Radio("SmsConfirmationOn").Checked());
  EXPECT_EQ(Controls.ComboBox("PasswordRequest").ItemIndex(), 0);
  EXPECT_EQ(Controls.ComboBox("RemoteReaction3").ItemIndex(), 2);
  EXPECT_EQ(Controls.ComboBox("RemoteReaction1").Hint(), "Реакция на звонок.DTMF-меню");
  EXPECT_TRUE(Check("RemoteDtmf1").Checked());
  EXPECT_TRUE(Check("RemoteSms3").Checked());
  EXPECT_FALSE(Check("RemoteSms4").Checked());
  EXPECT_EQ(Controls.TrackBar("MicrophoneLevel").Position(), 8);
  EXPECT_EQ(Controls.TrackBar("SpeakerLevel").Position(), 8);
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("AudioPortTime").Value(), 40);
  EXPECT_EQ(Controls.MaskEdit("Password").Text(), Configurator.FactoryAccessCode());
  EXPECT_FALSE(Controls.MaskEdit("Password").Enabled()) << "no password is asked";
  EXPECT_FALSE(Controls.PushButton("PasswordShow").Enabled());
  EXPECT_TRUE(Check("RemoteDtmf8").Enabled()) << "access only from registered numbers";
}

TEST_F(RemoteAccessPage, DefaultPasswordIsTheConfiguratorsFactoryCode) {
  // Filling the field with 0xEE first shows that MakeAsDefault writes all five bytes, the zero
  // after the code included.
  LoadBytes(Config, 4870, TBytes(5, 0xEE));
  Configurator.SetFactoryAccessCode("5678");
  Configurator.MakeAsDefault();
  EXPECT_EQ(Bytes(4870, 5), PasswordField("5678")) << "with its terminating zero";
  EXPECT_EQ(Controls.MaskEdit("Password").Text(), "5678");
  // Only a code that fits both the password and the valet code is taken.
  for (const char* Code : {"98765", "123", "12a4", ""})
    EXPECT_THROW(Configurator.SetFactoryAccessCode(Code), std::invalid_argument) << Code;
  EXPECT_EQ(Configurator.FactoryAccessCode(), "5678");
}

TEST_F(RemoteAccessPage, ResetKeepsBytesThatNoSettingOwns) {
  // With every byte at 0xFF, any bit the defaults do not write stays set and shows in the checks
  // below.
  LoadBytes(Config, 0, TBytes(kConfigSize, 0xFF));
  Configurator.MakeAsDefault();
  EXPECT_EQ(Config.Data()[4861], 0xF5) << "bits 4..7 kept";
  EXPECT_EQ(Bytes(4862, 8), (TBytes{0xC7, 0xC7, 0xCB, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0}))
      << "bits 6 and 7 kept";
  EXPECT_EQ(Config.Data()[4879], 0xFF);
  EXPECT_EQ(Config.Data()[4860], 0xFF);
  EXPECT_EQ(Config.Data()[4880], 0xFF);
}

TEST_F(RemoteAccessPage, RefreshRepairsOutOfRangeValues) {
  // Each case loads bytes at one address and names what Update must leave there; for example 0x3E
  // holds reaction (0x3E >> 2) & 0x0F = 15 with DTMF access, and is repaired to 0x02, reaction 0
  // with the DTMF bit kept.
  const struct {
    const char* Setting;
    TAddress Address;
    TBytes Loaded;
    TBytes Repaired;
  } Cases[] = {
      // reaction 9 beyond the last item becomes "Отбой звонка"; SMS access and bit 6 stay
      {"reaction of number 2", 4863, {0x65}, {0x41}},
      {"reaction 8 is the last item", 4863, {0x21}, {0x21}},
      {"reaction 15 of number 8", 4869, {0x3E}, {0x02}},
      // bits 1 and 3 both set: value 3, no item; the other bits stay
      {"password request", 4861, {0x0F}, {0x05}},
      {"audio port time below 40 s", 4875, {39, 0}, {40, 0}},
      {"audio port time of 0", 4875, {0, 0}, {40, 0}},
      {"audio port time 65535 s", 4875, {0xFF, 0xFF}, {0xFF, 0xFF}},
  };
  Configurator.MakeAsDefault();
  const TBytes Defaults(Config.Data().begin(), Config.Data().end());
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Setting);
    LoadBytes(Config, 0, Defaults);
    LoadBytes(Config, Case.Address, Case.Loaded);
    ASSERT_FALSE(Config.Changed());
    Configurator.Update();
    EXPECT_EQ(Bytes(Case.Address, Case.Loaded.size()), Case.Repaired);
    // Changed follows the repair alone: 0x21 is reaction 8 with SMS access and 65535 s is in
    // range, so those cases leave it clear.
    EXPECT_EQ(Config.Changed(), Case.Loaded != Case.Repaired);
  }
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("AudioPortTime").Value(), 65535);
}

TEST_F(RemoteAccessPage, DtmfMenuReactionTurnsDtmfAccessOn) {
  Configurator.MakeAsDefault();
  // Number 5 loaded with the DTMF menu but without DTMF access, SMS access on.
  LoadBytes(Config, 4866, {0x05});
  Configurator.Update();
  EXPECT_EQ(Config.Data()[4866], 0x07);
  EXPECT_TRUE(Config.Changed());
  EXPECT_TRUE(Check("RemoteDtmf5").Checked());

  // Chosen by the user, even while the access flags are disabled.
  Radio("AccessModeAny").UserClick();
  ASSERT_FALSE(Check("RemoteDtmf6").Enabled());
  Controls.ComboBox("RemoteReaction6").SetItemIndex(1);
  // 0x06 is reaction 1 plus the forced DTMF bit; SMS stays off because number 6 started at 0x00.
  EXPECT_EQ(Config.Data()[4867], 0x06);
  EXPECT_TRUE(Check("RemoteDtmf6").Checked());
  EXPECT_FALSE(Check("RemoteSms6").Checked());

  // Other reactions leave the access bits as they are.
  Controls.ComboBox("RemoteReaction6").SetItemIndex(8);
  // 8 << 2 = 0x20, and the DTMF bit set above is kept, giving 0x22.
  EXPECT_EQ(Config.Data()[4867], 0x22);
  Controls.ComboBox("RemoteReaction3").SetItemIndex(0);
  EXPECT_EQ(Config.Data()[4864], 0x03);
}

TEST_F(RemoteAccessPage, DtmfAccessCannotBeTurnedOffUnderTheDtmfMenu) {
  Configurator.MakeAsDefault();
  auto& Reaction = Controls.ComboBox("RemoteReaction3");
  auto& Dtmf = Check("RemoteDtmf3");
  const struct {
    int Reaction;
    bool Registered;
    bool DtmfEnabled;
  } Steps[] = {
      {2, true, true},   // "Постановка/снятие": free to change
      {1, true, false},  // "DTMF-меню": on and held
      {1, false, false}, // any number: every access flag disabled
      {1, true, false},  // registered again: still held by the menu
      {0, true, true},   // another reaction releases it, still on
  };
  for (const auto& Step : Steps) {
    SCOPED_TRACE(testing::Message() << Step.Reaction << " " << Step.Registered);
    Radio(Step.Registered ? "AccessModeRegistered" : "AccessModeAny").UserClick();
    Reaction.SetItemIndex(Step.Reaction);
    EXPECT_EQ(Dtmf.Enabled(), Step.DtmfEnabled);
    EXPECT_TRUE(Dtmf.Checked());
    EXPECT_EQ(Check("RemoteSms3").Enabled(), Step.Registered);
  }
  // The last step left the box enabled and on, so this click turns DTMF access for number 3 off.
  Dtmf.UserClick();
  EXPECT_EQ(Config.Data()[4864] & 0x02, 0) << "released, the access goes off";

  // A file that holds the menu without the access is mended on loading, and the box is held.
  LoadBytes(Config, 4864, {0x05});
  Configurator.Update();
  EXPECT_EQ(Config.Data()[4864], 0x07);
  EXPECT_FALSE(Dtmf.Enabled());
}

TEST_F(RemoteAccessPage, AccessFlagsAreEnabledOnlyForRegisteredNumbersAndKeepTheirBits) {
  Configurator.MakeAsDefault();
  const TBytes Before = Bytes(4862, 8);

  Radio("AccessModeAny").UserClick();
  // Any number clears bit 0 of the options byte: 0x05 becomes 0x04.
  EXPECT_EQ(Config.Data()[4861], 0x04);
  for (int k = 0; k < kPhoneCount; ++k) {
    EXPECT_FALSE(Check(Numbered("RemoteSms", k)).Enabled()) << k;
    EXPECT_FALSE(Check(Numbered("RemoteDtmf", k)).Enabled()) << k;
    EXPECT_TRUE(Controls.ComboBox(Numbered("RemoteReaction", k)).Enabled()) << k;
  }
  EXPECT_EQ(Bytes(4862, 8), Before);
  EXPECT_TRUE(Check("RemoteSms1").Checked());

  Radio("AccessModeRegistered").UserClick();
  EXPECT_EQ(Config.Data()[4861], 0x05);
  for (int k = 0; k < kPhoneCount; ++k) {
    EXPECT_TRUE(Check(Numbered("RemoteSms", k)).Enabled()) << k;
    // Numbers 1 and 2 call up the DTMF menu, which holds their DTMF access on.
    EXPECT_EQ(Check(Numbered("RemoteDtmf", k)).Enabled(), k >= 2) << k;
  }
  Check("RemoteSms7").UserClick();
  Check("RemoteDtmf8").UserClick();
  // Number 7 gains SMS access (0x01) and number 8 DTMF access (0x02), both starting from 0x00.
  EXPECT_EQ(Bytes(4868, 2), (TBytes{0x01, 0x02}));
}

TEST_F(RemoteAccessPage, PasswordIsEnabledOnlyWhenItIsAsked) {
  Configurator.MakeAsDefault();
  const TBytes Password = Bytes(4870, 5);
  const struct {
    int Item;
    std::uint8_t Options; // byte 4861
    bool Enabled;
  } Cases[] = {
      {1, 0x07, true}, // "Включен всегда": bit 1
      {2, 0x0D, true}, // "Включен только для незарегистрированных номеров": bit 3, not bit 1
      {0, 0x05, false}, // "Выключен"
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Item);
    Controls.ComboBox("PasswordRequest").SetItemIndex(Case.Item);
    // Item 1 sets bit 1 (0x05 | 0x02 = 0x07), item 2 sets bit 3 (0x05 | 0x08 = 0x0D), and item 0
    // clears both.
    EXPECT_EQ(Config.Data()[4861], Case.Options);
    EXPECT_EQ(Controls.MaskEdit("Password").Enabled(), Case.Enabled);
    EXPECT_EQ(Controls.PushButton("PasswordShow").Enabled(), Case.Enabled);
    EXPECT_EQ(Bytes(4870, 5), Password) << "the password is kept";
  }

  Controls.ComboBox("PasswordRequest").SetItemIndex(1);
  auto& Edit = Controls.Get<THeadlessMaskEdit>("Password");
  EXPECT_TRUE(Edit.UserEnter("4321"));
  // Five characters leave no room for the zero that ends the five-byte field, so the entry is
  // refused and "4321" stays stored.
  EXPECT_FALSE(Edit.UserEnter("43210"));
  EXPECT_EQ(Bytes(4870, 5), PasswordField("4321"));
  EXPECT_TRUE(Edit.Masked());
  Controls.Get<THeadlessPushButton>("PasswordShow").UserClick();
  EXPECT_FALSE(Edit.Masked());
  EXPECT_EQ(Controls.PushButton("PasswordShow").Caption(), "Скрыть");
}

TEST_F(RemoteAccessPage, AudioControlsStoreInTheirUnits) {
  Configurator.MakeAsDefault();
  const struct {
    const char* Track;
    int Position;
    TAddress Address;
    std::uint8_t Stored;
  } Moves[] = {
      {"SpeakerLevel", 0, 4878, 70},   {"SpeakerLevel", 15, 4878, 100},
      {"SpeakerLevel", 9, 4878, 88},   {"MicrophoneLevel", 15, 4877, 15},
      {"MicrophoneLevel", 0, 4877, 0}, {"MicrophoneLevel", 20, 4877, 15}, // the scale ends at 15
  };
  for (const auto& Move : Moves) {
    SCOPED_TRACE(testing::Message() << Move.Track << " " << Move.Position);
    // Speaker positions 0, 9 and 15 give 70, 88 and 100 by the 70 + 2 * position rule; the
    // microphone byte is the position itself, with 20 held at 15.
    Controls.TrackBar(Move.Track).SetPosition(Move.Position);
    EXPECT_EQ(Config.Data()[Move.Address], Move.Stored);
  }

  Controls.SpinEdit("AudioPortTime").SetValue(300);
  // 300 = 0x012C, stored low byte first.
  EXPECT_EQ(Bytes(4875, 2), (TBytes{0x2C, 0x01}));
  Controls.SpinEdit("AudioPortTime").SetValue(20);
  EXPECT_EQ(Bytes(4875, 2), (TBytes{40, 0})) << "the spin edit stops at 40 s";
}

} // namespace
} // namespace Zelmar
