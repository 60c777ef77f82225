/*
 * Builds the general page. TFormGeneral holds a TEditorPhones list, which holds one
 * TEditorPhoneNumberOptions per slot, each binding a phone number and its send-balance flag. The
 * remaining editors cover SIM heating, balance reporting, call and SMS retries, roaming and the
 * first switch-on mode. Each Initialize creates its editors and registers the ones its Update
 * reads, and each Update enables dependent controls from the current values.
 */
#include "Configurator/Pages/FormGeneral.h"

#include "Configurator/Core/Tr.h"

namespace Zelmar {

namespace {

// Number k lives at 1872 + 16 * k, and its send-balance flag at bit 0 of 4969 + k.
constexpr TAddress kPhoneNumbers = 1872; // 16 bytes per number, zero-terminated
constexpr std::uint8_t kPhoneNumberSize = 16;
constexpr TAddress kSendBalanceFlags = 4969; // one byte per number, bit 0
// Both heater thresholds run from -32 to 0 °C.
constexpr int kHeaterTrackMin = -32;         // °C
constexpr int kHeaterTrackMax = 0;

} // namespace

// The base Initialize runs first. FId must already hold this entry's slot, as ZCHECK enforces, and
// it sets the caption, control names and addresses: slot 2 gives "Номер 3", the number at 1904 and
// the flag at 4971.
void TEditorPhoneNumberOptions::Initialize(TConfigAccessor& AConfig) {
  TEditorsList::Initialize(AConfig);
  ZCHECK(FId >= 0 && FId < kPhoneCount);
  const int k = FId;
  FCaption = "Номер " + std::to_string(k + 1);
  FNumber = Add<TEditorPhoneNumber>("Телефонный номер", FControls.Edit(Numbered("PhoneNumber", k)),
                                    static_cast<TAddress>(kPhoneNumbers + kPhoneNumberSize * k),
                                    kPhoneNumberSize);
  FSendBalans = Add<TEditorFlag>(
      "Отправка баланса",
      FControls.Check(Numbered("SendBalance", k), TrNoop("Captions", "Отправка баланса")),
      static_cast<TAddress>(kSendBalanceFlags + k), 0);
  UpdateWhenChanged(this, {FNumber});
}

void TEditorPhoneNumberOptions::Update() {
  TEditorsList::Update();
  // An empty number disables its send-balance flag. FNumber is registered in Initialize, so
  // editing the number re-runs this.
  FSendBalans->SetEnabled(!VarToString(FNumber->GetValue()).empty());
}

void TEditorPhones::Initialize(TConfigAccessor& AConfig) {
  TEditorsList::Initialize(AConfig);
  // Fills every slot of FPhones in order, each entry sharing the page's controls.
  for (TEditorPhoneNumberOptions*& Phone : FPhones)
    Phone = Add<TEditorPhoneNumberOptions>(FControls);
}

void TFormGeneral::Initialize() {
  const TPageControls C{Controls()};
  FНомераТелефонов = Add<TEditorPhones>(Controls());

  FВключениеSIMподогрева =
      Add<TEditorFlag>("Включение SIM-подогрева",
                       C.Check("SimHeaterOn", TrNoop("Captions", "Разрешить обогрев")), 5009, 0);
  // Two thresholds from address 5010, half power then full power; MakeAsDefault sets -8 and -18
  // °C.
  FТемератураПодогреваSIM = Add<TEditorTemperature>(
      "Темература подогрева SIM", C.Track("SimHeaterHalfPower", kHeaterTrackMin, kHeaterTrackMax),
      C.Track("SimHeaterFullPower", kHeaterTrackMin, kHeaterTrackMax), 5010);
  // This uses bit 0x01 of 4950: index 0 is periodic and 1 is by threshold, the indexes Update
  // tests.
  FРежимОтправкиСостоянияБаланса = Add<TEditorEnumerationRadio>(
      "Режим отправки состояния баланса", C.Radios({"BalanceModePeriodic", "BalanceModeThreshold"}),
      4950, TBitNumbers{0x01}, std::vector<std::string>{"Периодический", "По порогу"});
  FУровеньКритичногоБаланса =
      WithUnit(Add<TEditorInteger>("Уровень критичного баланса", C.Spin("CriticalBalance"), 4951,
                                   evByte, 0, 99),
               "грн");
  FПериодичностьОтправкиКаждые =
      WithUnit(Add<TEditorInteger>("Периодичность отправки каждые", C.Spin("BalancePeriod"), 4952,
                                   evByte, 0, 99),
               "снятий с охраны");
  FСтрокаПроверкиБаланса =
      Add<TEditorBalansCheckString>("Строка проверки баланса", C.Edit("BalanceRequest"), 4953);
  FСчетчикСобытий = WithUnit(
      Add<TEditorInteger>("Счетчик событий", C.Spin("EventCounter"), 4996, evByte, 1, 255), "шт");
  FКоличествоПопытокДозвона =
      WithUnit(Add<TEditorInteger>("Количество попыток дозвона", C.Spin("CallAttempts"), 4997,
                                   evByte, 1, 20),
               "раз");
  FКоличествоПопытокОтправкиSMS =
      WithUnit(Add<TEditorInteger>("Количество попыток отправки SMS", C.Spin("SmsAttempts"), 4998,
                                   evByte, 1, 20),
               "раз");
  // Priority and attempt order each use a whole byte (0xFF).
  FПриоритетОтправкиSMS = Add<TEditorEnumerationRadio>(
      "Приоритет отправки SMS извещений", C.Radios({"SmsPrioritySmsFirst", "SmsPriorityInTurn"}),
      5013, TBitNumbers{0xFF}, std::vector<std::string>{"Сначала SMS", "Подряд"});
  FCпособПеребораПопыток = Add<TEditorEnumerationRadio>(
      "Cпособ перебора попыток", C.Radios({"AttemptOrderSequential", "AttemptOrderCyclic"}), 5014,
      TBitNumbers{0xFF}, std::vector<std::string>{"Последовательный", "Циклический"});
  // Roaming is bit 0 and the first switch-on mode bit 1 of 5015; bit 2 is the RFID mode of the key
  // page.
  FРазрешитьРаботуВроуминге = Add<TEditorFlag>(
      "Разрешить работу в роуминге",
      C.Check("RoamingAllowed", TrNoop("Captions", "Разрешить работу в роуминге")), 5015, 0);
  FGSMТаймаутНапропаданиеСети =
      WithUnit(Add<TEditorInteger>("GSM таймаут напропадание сети", C.Spin("GsmLossTimeout"), 5024,
                                   evByte, 10, 255),
               "с");
  FРежимПервогоВключения = Add<TEditorFlag>(
      "Режим первого включения",
      C.Check("FirstSwitchOnMode", TrNoop("Captions", "Режим первого включения")), 5015, 1);

  UpdateWhenChanged(this, {FВключениеSIMподогрева, FРежимОтправкиСостоянияБаланса});
}

void TFormGeneral::Update() {
  TEditorsForm::Update();
  FТемератураПодогреваSIM->SetEnabled(VarToBoolean(FВключениеSIMподогрева->GetValue()));
  const auto BalanceMode = VarToInteger(FРежимОтправкиСостоянияБаланса->GetValue());
  // Threshold mode (1) enables only the critical level and periodic mode (0) only the period, so
  // exactly one of them is editable.
  FУровеньКритичногоБаланса->SetEnabled(BalanceMode == 1);
  FПериодичностьОтправкиКаждые->SetEnabled(BalanceMode == 0);
}

void TFormGeneral::MakeAsDefault() {
  FВключениеSIMподогрева->SetValue(false);
  FТемератураПодогреваSIM->SetValue1(std::int64_t{-8});
  FТемератураПодогреваSIM->SetValue2(std::int64_t{-18});
  FРежимОтправкиСостоянияБаланса->SetValue(std::int64_t{0});
  FУровеньКритичногоБаланса->SetValue(std::int64_t{30});
  FПериодичностьОтправкиКаждые->SetValue(std::int64_t{20});
  FСтрокаПроверкиБаланса->SetValue(std::string());
  FСчетчикСобытий->SetValue(std::int64_t{10});
  FКоличествоПопытокДозвона->SetValue(std::int64_t{3});
  FКоличествоПопытокОтправкиSMS->SetValue(std::int64_t{4});
  FПриоритетОтправкиSMS->SetValue(std::int64_t{1});
  FCпособПеребораПопыток->SetValue(std::int64_t{1});
  FРазрешитьРаботуВроуминге->SetValue(false);
  FGSMТаймаутНапропаданиеСети->SetValue(std::int64_t{40});
  FРежимПервогоВключения->SetValue(true);
}

} // namespace Zelmar
