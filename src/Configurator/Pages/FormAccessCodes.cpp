/*
 * Builds the key and arming page. Initialize creates one editor per stored setting, binding each
 * to a named control and a configuration address, and fills the public pointers that Update,
 * MakeAsDefault and the key methods use afterwards, so Initialize has to run before any of them.
 * SetAccessCode and KeyHolding work on the ten key editors through Keys(). TableCells and the two
 * dialog methods reach the central-locking output records at kLockOutput and kUnlockOutput, which
 * have no editor of their own on the page.
 */
#include "Configurator/Pages/FormAccessCodes.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Editors/Configurator.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Pages/PageControls.h"

#include <algorithm>
#include <cctype>

namespace Zelmar {

namespace {

// The valet code spans kValetCodeSize bytes from 4977, that is 4977 to 4992.
constexpr TAddress kValetCode = 4977;
constexpr std::uint8_t kValetCodeSize = 16; // 15 digits and the terminating zero
constexpr TAddress kKeyCodes = 4880;        // six bytes per key, then one byte no page writes
// Key k (0..9) starts at kKeyCodes + kKeyCodeStride * k, so key 1 is at 4880 and key 10 at 4880 +
// 63 = 4943.
constexpr TAddress kKeyCodeStride = 7;
// Twelve hexadecimal digits fill the six bytes a key uses, two digits per byte. SetAccessCode
// rejects longer codes, and MakeAsDefault writes this many zeros.
constexpr std::size_t kKeyCodeDigits = 12;
// These are option bytes of single-bit flags: the siren notices use bits 0..6 of 5041, the unlock
// triggers bits 0..2 of 5044 and the lock triggers bits 0..5 of 5055.
constexpr TAddress kSirenOptions = 5041;
constexpr TAddress kUnlockOptions = 5044;
constexpr TAddress kLockOptions = 5055;
// This is the upper bound of every byte-sized arming time; the lower bounds differ, 1 s for the
// exit time and 10 or 15 s for the others.
constexpr std::uint8_t kTimeMax = 255; // seconds in a byte

// The first ACount characters of a UTF-8 text.
// The digits of a key code: its characters without the dashes.
std::size_t DigitCount(const std::string& ACode) {
  // Counts every character that is not a dash, so "AB-CD-EF-01-23-45" gives 17 - 5 = 12; the
  // characters themselves are not checked.
  return ACode.size() - static_cast<std::size_t>(std::count(ACode.begin(), ACode.end(), '-'));
}

} // namespace

// Both handlers set in Initialize capture this. The null checks cover a page whose Initialize
// never ran.
TFormAccessCodes::~TFormAccessCodes() {
  for (IPushButton* Button : {FLockOutputSettings, FUnlockOutputSettings})
    if (Button) Button->SetOnChange({});
}

// Builds one action cell per central-locking output, lock first. Each cell is located at its
// output record and reports its enabled state through the window's push button of the same name.
std::vector<TTableCell> TFormAccessCodes::TableCells() {
  const struct {
    const char* Button;
    TAddress Address;
    const char* Caption;
  } Actions[] = {
      {"LockOutputSettings", kLockOutput, "ЗапираниеЦЗ Выход"},
      {"UnlockOutputSettings", kUnlockOutput, "ОтпираниеЦЗ Выход"},
  };
  std::vector<TTableCell> Cells;
  for (const auto& Action : Actions) {
    // The button is looked up by the same name Initialize gives it. The lambda holds a reference
    // to that control, so the cell reads the button's current state each time it is asked.
    IPushButton& Button = Controls().PushButton(Action.Button);
    TTableCell Cell{Action.Button, Action.Caption, TCellEntry::Action,
                    Action.Button, std::nullopt,   TOutputAccessor::Location(Action.Address)};
    Cell.Enabled = [&Button] { return Button.Enabled(); };
    // The cell gives this refusal text while the button is disabled. The action address ties the
    // cell to the same record that the matching НастроитьВыход method opens.
    Cell.Refusal = TrNoop("Values", "настройка сейчас недоступна");
    Cell.ActionAddress = Action.Address;
    Cell.ReportDamage = true;
    Cells.push_back(std::move(Cell));
  }
  return Cells;
}

void TFormAccessCodes::Initialize() {
  const TPageControls C{Controls()};
  FКлючДоступаVALET = Add<TEditorValet>("Ключ доступа VALET", C.Edit("ValetCode"), kValetCode,
                                        kValetCodeSize, C.Button("ValetCodeShow"));
  // Pointers to the ten members let the loop fill them in key order, the order Keys() returns, so
  // id k means key k + 1 throughout the page.
  TEditorCodeiButton** Keys[kKeyCount] = {&FКлюч1, &FКлюч2, &FКлюч3, &FКлюч4, &FКлюч5,
                                          &FКлюч6, &FКлюч7, &FКлюч8, &FКлюч9, &FКлюч10};
  for (int k = 0; k < kKeyCount; ++k)
    *Keys[k] = Add<TEditorCodeiButton>("Ключ " + std::to_string(k + 1), C.Edit(Numbered("Key", k)),
                                       static_cast<TAddress>(kKeyCodes + kKeyCodeStride * k));

  // Each time and arming flag has its own byte: exit time 5004, passive arming flag 5005 and its
  // time 5006, rearming flag 5007 and its time 5008, two-level delay 5025.
  FВремяНаВыход = WithUnit(
      Add<TEditorInteger>("Время на выход", C.Spin("ExitTime"), 5004, evByte, 1, kTimeMax), "с");
  FПассивнаяПостановка = Add<TEditorFlag>(
      "Пассивная постановка", C.Check("PassiveArming", TrNoop("Captions", "Пассивная постановка")),
      5005, 0);
  FПерепостановка = Add<TEditorFlag>(
      "Перепостановка", C.Check("Rearming", TrNoop("Captions", "Перепостановка")), 5007, 0);
  FВремяПассивнойПостановки =
      WithUnit(Add<TEditorInteger>("Время пассивной постановки", C.Spin("PassiveArmingTime"), 5006,
                                   evByte, 10, kTimeMax),
               "с");
  FВремяПерепостановки =
      WithUnit(Add<TEditorInteger>("Время перепостановки", C.Spin("RearmingTime"), 5008, evByte, 10,
                                   kTimeMax),
               "с");
  FЗадержкаПостановки =
      WithUnit(Add<TEditorInteger>("Задержка постановки", C.Spin("TwoLevelArmingDelay"), 5025,
                                   evByte, 15, kTimeMax),
               "с");

  // Every check box below is one bit of an option byte. The text shown on the box can differ from
  // the editor's caption.
  auto Flag = [&](const char* ACaption, const char* AName, const char* AShown, TAddress AAddress,
                  TBitNumber ABit) {
    return Add<TEditorFlag>(ACaption, C.Check(AName, AShown), AAddress, ABit);
  };
  FИзвещениеСиренойПостановки = Flag("ИзвещениеСиреной Постановки", "SirenArming",
                                     TrNoop("Captions", "постановка"), kSirenOptions, 0);
  FИзвещениеСиренойПостановкиПропускЗон =
      Flag("ИзвещениеСиреной Постановки ПропускЗон", "SirenArmingBypass",
           TrNoop("Captions", "постановка с нарушенными зонами"), kSirenOptions, 1);
  FИзвещениеСиренойЗадержкаНаВход =
      Flag("ИзвещениеСиреной Задержка На Вход", "SirenEntryDelay",
           TrNoop("Captions", "запуск задержки на вход (при открытии двери)"), kSirenOptions, 2);
  FИзвещениеСиренойСнятие =
      Flag("Извещение Сиреной Снятие", "SirenDisarming",
           TrNoop("Captions", "снятие (без тревог за период охраны)"), kSirenOptions, 3);
  FИзвещениеСиренойСнятиеПослеТревоги =
      Flag("ИзвещениеСиреной Снятие ПослеТревоги", "SirenDisarmingAfterAlarm",
           TrNoop("Captions", "снятие после тревоги"), kSirenOptions, 4);
  FИзвещениеСиренойПредупреждения = Flag("ИзвещениеСиреной Предупреждения", "SirenWarnings",
                                         TrNoop("Captions", "предупреждения"), kSirenOptions, 5);
  FИзвещениеСиренойТревоги = Flag("ИзвещениеСиреной Тревоги", "SirenAlarms",
                                  TrNoop("Captions", "тревоги"), kSirenOptions, 6);

  FЗапираниеЦЗприПостановкеПодОхрану =
      Flag("ЗапираниеЦЗприПостановкеПодОхрану", "LockOnArming",
           TrNoop("Captions", "постановке под охрану"), kLockOptions, 0);
  FЗапираниеЦЗприПостановкеПодОхрануПропускЗон =
      Flag("ЗапираниеЦЗприПостановкеПодОхрануПропускЗон", "LockOnPassiveArming",
           TrNoop("Captions", "пассивной постановке"), kLockOptions, 1);
  FЗапираниеЦЗприВключенииЗажигания =
      Flag("ЗапираниеЦЗприВключенииЗажигания", "LockOnIgnition",
           TrNoop("Captions", "включении зажигания"), kLockOptions, 2);
  FЗапираниеЦЗприВключенииДвигателя =
      Flag("ЗапираниеЦЗприВключенииДвигателя", "LockOnEngine",
           TrNoop("Captions", "включении двигателя"), kLockOptions, 3);
  FЗапираниеЦЗприНачалеДвижения = Flag("ЗапираниеЦЗприНачалеДвижения", "LockOnMoving",
                                       TrNoop("Captions", "начале движения"), kLockOptions, 4);
  FЗапираниеЦЗприЗакрытииБагажникаПодОхраной =
      Flag("Закрытии багажника под охраной", "LockOnTrunkClosed",
           TrNoop("Captions", "закрытии багажника под охраной"), kLockOptions, 5);

  FОтпираниеЦЗприСнятии = Flag("ОтпираниеЦЗприСнятии", "UnlockOnDisarming",
                               TrNoop("Captions", "снятии с охраны"), kUnlockOptions, 0);
  FОтпираниеЦЗприВключенииЗажигания =
      Flag("ОтпираниеЦЗприВключенииЗажигания", "UnlockOnIgnitionOff",
           TrNoop("Captions", "выключении зажигания"), kUnlockOptions, 1);
  FОтпираниеЦЗприВключенииДвигателя =
      Flag("ОтпираниеЦЗприВключенииДвигателя", "UnlockOnEngineOff",
           TrNoop("Captions", "выключении двигателя"), kUnlockOptions, 2);

  // This is bit 2 of 5015; bits 0 and 1 of the same byte hold the roaming and first switch-on
  // flags of the general page.
  FРежимRFIDИммобилайзера = Flag("Режим RFID-иммобилайзера", "RfidImmobiliser",
                                 TrNoop("Captions", "Режим RFID-иммобилайзера"), 5015, 2);

  // Update reads exactly these two flags to enable the times, so they are the editors whose
  // changes are registered here.
  UpdateWhenChanged(this, {FПассивнаяПостановка, FПерепостановка});

  // The lambdas forward the sender to the dialog methods, which ignore it.
  FUnlockOutputSettings = C.Button("UnlockOutputSettings", TrNoop("Captions", "Настройка"));
  FUnlockOutputSettings->SetOnChange(
      [this](IControl& ASender) { НастроитьВыходОтпиранияЦЗ(ASender); });
  FLockOutputSettings = C.Button("LockOutputSettings", TrNoop("Captions", "Настройка"));
  FLockOutputSettings->SetOnChange(
      [this](IControl& ASender) { НастроитьВыходЗапиранияЦЗ(ASender); });
}

void TFormAccessCodes::Update() {
  TEditorsForm::Update();
  // Each flag's value, through VarToBoolean, decides the state of its matching time.
  FВремяПассивнойПостановки->SetEnabled(VarToBoolean(FПассивнаяПостановка->GetValue()));
  FВремяПерепостановки->SetEnabled(VarToBoolean(FПерепостановка->GetValue()));
}

void TFormAccessCodes::MakeAsDefault() {
  // Never more than the edit takes, so the field always keeps its terminating zero.
  FКлючДоступаVALET->SetValue(Configurator().FactoryAccessCode());
  // Twelve zeros is the value KeyHolding treats as no code, so all ten keys end up free.
  for (TEditorCodeiButton* Key : Keys())
    Key->SetValue(std::string(kKeyCodeDigits, '0'));
  FВремяНаВыход->SetValue(std::int64_t{1});
  FПассивнаяПостановка->SetValue(false);
  FПерепостановка->SetValue(true);
  FВремяПассивнойПостановки->SetValue(std::int64_t{40});
  FВремяПерепостановки->SetValue(std::int64_t{30});
  FЗадержкаПостановки->SetValue(std::int64_t{30});
  // All sixteen siren, lock and unlock flags default on; the RFID mode defaults off.
  for (TEditorFlag* On :
       {FИзвещениеСиренойПостановки, FИзвещениеСиренойПостановкиПропускЗон,
        FИзвещениеСиренойЗадержкаНаВход, FИзвещениеСиренойСнятие,
        FИзвещениеСиренойСнятиеПослеТревоги, FИзвещениеСиренойПредупреждения,
        FИзвещениеСиренойТревоги, FЗапираниеЦЗприПостановкеПодОхрану,
        FЗапираниеЦЗприПостановкеПодОхрануПропускЗон, FЗапираниеЦЗприВключенииЗажигания,
        FЗапираниеЦЗприВключенииДвигателя, FЗапираниеЦЗприНачалеДвижения,
        FЗапираниеЦЗприЗакрытииБагажникаПодОхраной, FОтпираниеЦЗприСнятии,
        FОтпираниеЦЗприВключенииЗажигания, FОтпираниеЦЗприВключенииДвигателя})
    On->SetValue(true);
  FРежимRFIDИммобилайзера->SetValue(false);
  // The output records have no editor on the page, so their defaults go straight into the
  // configuration, with the same arguments for both.
  TConfigAccessor& Config = Configurator().Config();
  TEditorOutput::SetValue(Config, kLockOutput, otPulse, 0, 1, 0, 0);
  TEditorOutput::SetValue(Config, kUnlockOutput, otPulse, 0, 1, 0, 0);
}

// AId indexes Keys(), so 0 is key 1. The stored value is compared as plain text, so "ab-..." and
// "AB-..." count as different and the new form is written. Update then refreshes the page, while
// an unchanged code still returns true.
bool TFormAccessCodes::SetAccessCode(int AId, const std::string& ACode) {
  // A longer code would not fit the key's six bytes.
  if (AId < 0 || AId >= kKeyCount || DigitCount(ACode) > kKeyCodeDigits) return false;
  TEditorCodeiButton& Key = *Keys()[static_cast<std::size_t>(AId)];
  if (VarToString(Key.GetValue()) != ACode) {
    Key.SetValue(ACode);
    Update();
  }
  return true;
}

// Digits normalises both sides, so "ab-cd" becomes "ABCD". An empty code and "000000000000" both
// make find_first_not_of give npos and so never match. The scan starts at key 1, so the lowest
// matching id wins; an AExcept outside 0..9 skips no key.
int TFormAccessCodes::KeyHolding(const std::string& ACode, int AExcept) const {
  const auto Digits = [](const std::string& AText) {
    std::string Result;
    for (const char Char : AText)
      if (Char != '-') Result += static_cast<char>(std::toupper(static_cast<unsigned char>(Char)));
    return Result;
  };
  const std::string Wanted = Digits(ACode);
  if (Wanted.find_first_not_of('0') == std::string::npos) return -1;
  for (int Id = 0; Id < kKeyCount; ++Id)
    if (Id != AExcept &&
        Digits(VarToString(Keys()[static_cast<std::size_t>(Id)]->GetValue())) == Wanted)
      return Id;
  return -1;
}

// The caption passed here is the same text TableCells gives the lock output cell.
void TFormAccessCodes::НастроитьВыходЗапиранияЦЗ(IControl&) {
  TEditorOutput::Edit(Controls(), Configurator().Config(), kLockOutput, "ЗапираниеЦЗ Выход");
}

void TFormAccessCodes::НастроитьВыходОтпиранияЦЗ(IControl&) {
  TEditorOutput::Edit(Controls(), Configurator().Config(), kUnlockOutput, "ОтпираниеЦЗ Выход");
}

} // namespace Zelmar
