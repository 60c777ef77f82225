#pragma once
// The "Ключи и постановки" page: the valet code, the codes of up to ten key fobs, the arming
// timers, what the siren acknowledges, when the central locking locks and unlocks (with the two
// output actions it drives) and the RFID immobiliser mode. Key codes come in from the key
// registration through SetAccessCode; the register and delete buttons of each key row belong to
// the window.
//
// Controls, by name (the window and the command-line tool reach them so):
//   ValetCode                           mask edit, digits only
//   ValetCodeShow                       push button, shows or hides the valet code
//   Key1..Key10                         mask edits, six hexadecimal pairs joined by "-"
//   ExitTime                            spin edit
//   PassiveArming, Rearming             check boxes
//   PassiveArmingTime, RearmingTime     spin edits
//   TwoLevelArmingDelay                 spin edit
//   SirenArming, SirenArmingBypass, SirenEntryDelay, SirenDisarming, SirenDisarmingAfterAlarm,
//   SirenWarnings, SirenAlarms          check boxes, "Извещение сиреной"
//   LockOnArming, LockOnPassiveArming, LockOnIgnition, LockOnEngine, LockOnMoving,
//   LockOnTrunkClosed                   check boxes, "Запирать ЦЗ при"
//   UnlockOnDisarming, UnlockOnIgnitionOff, UnlockOnEngineOff   check boxes, "Отпирать ЦЗ при"
//   RfidImmobiliser                     check box
//   LockOutputSettings                  push button "Настройка" of the lock output action
//   UnlockOutputSettings                push button "Настройка" of the unlock output action

#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Pages/TableCells.h"

#include <array>

namespace Zelmar {

inline constexpr int kKeyCount = 10;

class TFormAccessCodes : public TEditorsForm {
public:
  // The central-locking output action records.
  static constexpr TAddress kUnlockOutput = 5046;
  static constexpr TAddress kLockOutput = 5057;

  using TEditorsForm::TEditorsForm;
  ~TFormAccessCodes() override;

  void Initialize() override;
  // Each time is enabled only with its arming mode. Disabled controls keep their stored values.
  void Update() override;
  // The valet code becomes the configurator's factory access code; the keys are cleared; both
  // central-locking outputs give a one-second pulse.
  void MakeAsDefault() override;

  // Stores the code of key AId + 1 (0..9) when it differs from the key's value: twelve
  // hexadecimal digits, dashes ignored; "000000000000" deletes the key. Another id, or a code of
  // more than twelve digits, does nothing and gives false.
  bool SetAccessCode(int AId, const std::string& ACode);
  // The id (0..9) of the first key other than AExcept that holds ACode (dashes and case aside),
  // or -1. An empty or all-zero code is no key's.
  int KeyHolding(const std::string& ACode, int AExcept) const;
  // The central-locking output actions, each set through its "Настройка" button, for the
  // catalogue of settings.
  std::vector<TTableCell> TableCells();
  // The output action dialogs of the central locking, for the lock and the unlock output.
  void НастроитьВыходЗапиранияЦЗ(IControl& ASender);
  void НастроитьВыходОтпиранияЦЗ(IControl& ASender);

  // Key 1 first.
  std::array<TEditorCodeiButton*, kKeyCount> Keys() const {
    return {FКлюч1, FКлюч2, FКлюч3, FКлюч4, FКлюч5, FКлюч6, FКлюч7, FКлюч8, FКлюч9, FКлюч10};
  }

  TEditorValet* FКлючДоступаVALET = nullptr;
  TEditorCodeiButton* FКлюч1 = nullptr;
  TEditorCodeiButton* FКлюч2 = nullptr;
  TEditorCodeiButton* FКлюч3 = nullptr;
  TEditorCodeiButton* FКлюч4 = nullptr;
  TEditorCodeiButton* FКлюч5 = nullptr;
  TEditorCodeiButton* FКлюч6 = nullptr;
  TEditorCodeiButton* FКлюч7 = nullptr;
  TEditorCodeiButton* FКлюч8 = nullptr;
  TEditorCodeiButton* FКлюч9 = nullptr;
  TEditorCodeiButton* FКлюч10 = nullptr;
  TEditorInteger* FВремяНаВыход = nullptr;
  TEditorFlag* FПассивнаяПостановка = nullptr;
  TEditorFlag* FПерепостановка = nullptr;
  TEditorInteger* FВремяПассивнойПостановки = nullptr;
  TEditorInteger* FВремяПерепостановки = nullptr;
  TEditorInteger* FЗадержкаПостановки = nullptr;
  TEditorFlag* FИзвещениеСиренойПостановки = nullptr;
  TEditorFlag* FИзвещениеСиренойПостановкиПропускЗон = nullptr;
  TEditorFlag* FИзвещениеСиренойЗадержкаНаВход = nullptr;
  TEditorFlag* FИзвещениеСиренойСнятие = nullptr;
  TEditorFlag* FИзвещениеСиренойСнятиеПослеТревоги = nullptr;
  TEditorFlag* FИзвещениеСиренойПредупреждения = nullptr;
  TEditorFlag* FИзвещениеСиренойТревоги = nullptr;
  TEditorFlag* FЗапираниеЦЗприПостановкеПодОхрану = nullptr;
  TEditorFlag* FЗапираниеЦЗприПостановкеПодОхрануПропускЗон = nullptr;
  TEditorFlag* FЗапираниеЦЗприВключенииЗажигания = nullptr;
  TEditorFlag* FЗапираниеЦЗприВключенииДвигателя = nullptr;
  TEditorFlag* FЗапираниеЦЗприНачалеДвижения = nullptr;
  TEditorFlag* FЗапираниеЦЗприЗакрытииБагажникаПодОхраной = nullptr;
  TEditorFlag* FОтпираниеЦЗприСнятии = nullptr;
  TEditorFlag* FОтпираниеЦЗприВключенииЗажигания = nullptr;
  TEditorFlag* FОтпираниеЦЗприВключенииДвигателя = nullptr;
  TEditorFlag* FРежимRFIDИммобилайзера = nullptr;

private:
  // The two "Настройка" buttons; their click handlers are removed when the page goes, since
  // the window's controls outlive it.
  IPushButton* FLockOutputSettings = nullptr;
  IPushButton* FUnlockOutputSettings = nullptr;
};

} // namespace Zelmar
