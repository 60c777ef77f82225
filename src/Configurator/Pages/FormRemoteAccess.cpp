/*
 * Builds the access page from editors bound to fixed configuration addresses: a byte of shared
 * options, one byte per registered number, then the password, the audio port time and the two
 * audio levels. TFormRemoteAccess::Update and TEditorRemotePhone::Update decide which controls are
 * enabled from the access mode, the password request and each call reaction. MakeAsDefault writes
 * factory values through the same editors, so Initialize must run before either of them.
 */
#include "Configurator/Pages/FormRemoteAccess.h"

#include "Configurator/Core/Tr.h"

#include "Configurator/Editors/Configurator.h"

namespace Zelmar {

namespace {

// Number k+1 (k 0..7) uses byte 4862 + k, so the eight bytes run from 4862 to 4869, ending just
// before the password at 4870.
constexpr TAddress kNumberAccess = 4862; // one byte per registered number
// Three settings share this byte: the access mode in bit 0, the SMS confirmation in bit 2, and the
// password request in bits 1 and 3.
constexpr TAddress kAccessOptions = 4861;
constexpr std::uint8_t kPasswordSize = 5; // four characters and the terminating zero
constexpr int kReactionDtmfMenu = 1;
constexpr int kAudioTrackMax = 15;

struct TNumberDefault {
  int Reaction;
  bool Sms;
  bool Dtmf;
};
// Row k is number k+1. Numbers 1 and 2 answer with the DTMF menu (reaction 1) and have both
// accesses. Number 3 answers with Постановка/снятие (reaction 2). Numbers 4 to 8 hang up (reaction
// 0) and have no access. Each row with reaction 1 keeps Dtmf true, which matches what Update
// forces.
constexpr TNumberDefault kNumberDefaults[kPhoneCount] = {
    {1, true, true},   {1, true, true},   {2, true, true},   {0, false, false},
    {0, false, false}, {0, false, false}, {0, false, false}, {0, false, false}};

// The first ACount characters of a UTF-8 text.
} // namespace

const std::vector<std::string>& TEditorRemotePhone::Reactions() {
  static const std::vector<std::string> Items = {
      "Отбой звонка",
      "DTMF-меню",
      "Постановка/снятие",
      "Включение аудио порта",
      "Статус",
      "Старт двигателя",
      "Стоп двигателя",
      "Старт/стоп двигателя",
      "Запрос GPS-данных",
  };
  return Items;
}

void TEditorRemotePhone::Initialize(TConfigAccessor& AConfig) {
  TEditorsList::Initialize(AConfig);
  // FId picks both the controls and the byte, so it must be a valid index.
  ZCHECK(FId >= 0 && FId < kPhoneCount);
  const int k = FId;
  FCaption = "Номер " + std::to_string(k + 1);
  const auto Byte = static_cast<TAddress>(kNumberAccess + k);
  // The reaction takes bits 2 to 5 of the number's byte (mask 0x3C), which leaves bit 1 to DTMF
  // access and bit 0 to SMS access.
  FРеакцияНаЗвонок = Add<TEditorEnumerationCombo>("Реакция на звонок",
                                                  FControls.Combo(Numbered("RemoteReaction", k)),
                                                  Byte, TBitNumbers{0x3C}, Reactions());
  FDTMFДоступ = Add<TEditorFlag>(
      "DTMF доступ", FControls.Check(Numbered("RemoteDtmf", k), TrNoop("Captions", "DTMF доступ")),
      Byte, 1);
  FSMSДоступ = Add<TEditorFlag>(
      "SMS доступ", FControls.Check(Numbered("RemoteSms", k), TrNoop("Captions", "SMS доступ")),
      Byte, 0);
  // A change of reaction reaches Update, which turns on and locks DTMF access when the reaction is
  // the DTMF menu.
  UpdateWhenChanged(this, {FРеакцияНаЗвонок});
}

bool TEditorRemotePhone::DtmfMenu() {
  // Item 1 of Reactions() is DTMF-меню, so a reaction of 3 gives false.
  return VarToInteger(FРеакцияНаЗвонок->GetValue()) == kReactionDtmfMenu;
}

void TEditorRemotePhone::Update() {
  TEditorsList::Update();
  // This runs after the base Update, and the enabling is recomputed afterwards, so the box ends up
  // both checked and locked.
  if (DtmfMenu()) FDTMFДоступ->SetValue(true);
  UpdateEnabling();
}

void TEditorRemotePhone::SetAccessEnabled(bool AEnabled) {
  FAccessEnabled = AEnabled;
  UpdateEnabling();
}

void TEditorRemotePhone::UpdateEnabling() {
  FSMSДоступ->SetEnabled(FAccessEnabled);
  // SMS access depends only on the page's access mode. DTMF access is also locked while the
  // reaction is the DTMF menu.
  FDTMFДоступ->SetEnabled(FAccessEnabled && !DtmfMenu());
}

void TEditorRemotePhoneTable::Initialize(TConfigAccessor& AConfig) {
  TEditorsList::Initialize(AConfig);
  TEditorRemotePhone** Numbers[kPhoneCount] = {&FНомер1, &FНомер2, &FНомер3, &FНомер4,
                                               &FНомер5, &FНомер6, &FНомер7, &FНомер8};
  // Fills FНомер1 to FНомер8 in order through the pointer table. Numbers() and the index k in
  // MakeAsDefault depend on that order.
  for (TEditorRemotePhone** Number : Numbers)
    *Number = Add<TEditorRemotePhone>(FControls);
}

void TFormRemoteAccess::Initialize() {
  const TPageControls C{Controls()};
  FТаблицаНомеров = Add<TEditorRemotePhoneTable>(Controls());

  FРежимДоступа = Add<TEditorEnumerationRadio>(
      "Режим доступа", C.Radios({"AccessModeAny", "AccessModeRegistered"}), kAccessOptions,
      TBitNumbers{0x01}, std::vector<std::string>{"С любых номеров", "С зарегистрированных"});
  // Bit 1 is the low bit of the value and bit 3 the high one; bit 2 belongs to another setting.
  FЗапросПароля = Add<TEditorEnumerationCombo>(
      "Запрос пароля", C.Combo("PasswordRequest"), kAccessOptions, TBitNumbers{0x0A},
      std::vector<std::string>{"Выключен", "Включен всегда",
                               "Включен только для незарегистрированных номеров"});
  // The password takes 5 bytes from 4870, so it ends at 4874, just before the audio port time.
  FПароль = Add<TEditorPassword>("Пароль", C.Edit("Password"), 4870, kPasswordSize,
                                 C.Button("PasswordShow"));
  FПодтверждениеSMSкоманд = Add<TEditorEnumerationRadio>(
      "Подтверждение SMS-команд сообщением о состоянии системы",
      C.Radios({"SmsConfirmationOff", "SmsConfirmationOn"}), kAccessOptions, TBitNumbers{0x04},
      std::vector<std::string>{"Не отправлять", "Отправлять"});
  // The time is a word at 4875 and 4876, limited to 40..65535 seconds. MakeAsDefault sets it to
  // the minimum, 40.
  FВремяВключенияАудиопорта =
      WithUnit(Add<TEditorInteger>("Макс. время включения аудиопорта", C.Spin("AudioPortTime"),
                                   4875, evWord, 40, 65535),
               "с");
  FУровеньМикрофона =
      Add<TEditorTrack>("Уровень микрофона", C.Track("MicrophoneLevel", 0, kAudioTrackMax), 4877);
  FУровеньДинамика = Add<TEditorTrackSpeaker>("Уровень динамика",
                                              C.Track("SpeakerLevel", 0, kAudioTrackMax), 4878);

  UpdateWhenChanged(this, {FРежимДоступа, FЗапросПароля});
}

void TFormRemoteAccess::Update() {
  TEditorsForm::Update();
  // Value 1 is С зарегистрированных. With С любых номеров (0), every number's access flags are
  // disabled.
  const bool Registered = VarToInteger(FРежимДоступа->GetValue()) == 1;
  for (TEditorRemotePhone* Number : FТаблицаНомеров->Numbers())
    Number->SetAccessEnabled(Registered);
  const auto PasswordRequest = VarToInteger(FЗапросПароля->GetValue());
  // Values 1 (always) and 2 (only for unregistered numbers) ask for a password. Value 0 (Выключен)
  // disables the edit.
  FПароль->SetEnabled(PasswordRequest == 1 || PasswordRequest == 2);
}

void TFormRemoteAccess::MakeAsDefault() {
  FРежимДоступа->SetValue(std::int64_t{1});
  FЗапросПароля->SetValue(std::int64_t{0});
  // Never more than the edit takes, so the field always keeps its terminating zero.
  FПароль->SetValue(Configurator().FactoryAccessCode());
  FПодтверждениеSMSкоманд->SetValue(std::int64_t{1});
  FВремяВключенияАудиопорта->SetValue(std::int64_t{40});
  FУровеньМикрофона->SetValue(std::int64_t{8});
  FУровеньДинамика->SetValue(std::int64_t{8});
  // Relies on Initialize having filled all eight pointers. Numbers()[k] is number k+1, which
  // matches row k of kNumberDefaults.
  const auto Numbers = FТаблицаНомеров->Numbers();
  for (int k = 0; k < kPhoneCount; ++k) {
    TEditorRemotePhone& Number = *Numbers[k];
    Number.FРеакцияНаЗвонок->SetValue(std::int64_t{kNumberDefaults[k].Reaction});
    Number.FSMSДоступ->SetValue(kNumberDefaults[k].Sms);
    Number.FDTMFДоступ->SetValue(kNumberDefaults[k].Dtmf);
  }
}

} // namespace Zelmar
