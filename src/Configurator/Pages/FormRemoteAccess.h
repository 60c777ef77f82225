#pragma once
// The "Доступ" page: who may control the unit by phone and how. Access from any number or only
// from the eight registered ones (the phone numbers of the system page), the password, the
// confirmation of SMS commands, what each registered number's call does, and the audio port.
//
// Controls, by name (the window and the command-line tool reach them so):
//   RemoteReaction1..RemoteReaction8    combo boxes, "Реакция на звонок" of number 1..8
//   RemoteSms1..RemoteSms8              check boxes, "SMS доступ"
//   RemoteDtmf1..RemoteDtmf8            check boxes, "DTMF доступ"
//   AccessModeAny, AccessModeRegistered                 radio buttons
//   PasswordRequest                     combo box
//   Password                            mask edit
//   PasswordShow                        push button, shows or hides the password
//   SmsConfirmationOff, SmsConfirmationOn               radio buttons
//   AudioPortTime                       spin edit
//   MicrophoneLevel, SpeakerLevel       track bars 0..15

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorPassword.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/EditorsTrack.h"
#include "Configurator/Pages/PageControls.h"
#include "Configurator/Pages/PageItems.h"

#include <array>

namespace Zelmar {

// What registered number k+1 may do and what its call does; its Id (0..7) picks its controls
// (RemoteReaction1, RemoteDtmf1, RemoteSms1 for the first) and its byte.
class TEditorRemotePhone : public TEditorsList {
public:
  explicit TEditorRemotePhone(IControlSource& AControls) : FControls{AControls} {}

  // The reactions to a call, value i being item i.
  static const std::vector<std::string>& Reactions();

  void Initialize(TConfigAccessor& AConfig) override;
  // The DTMF menu cannot work without DTMF access: that reaction turns the access on (stored)
  // and keeps its box disabled, so that it cannot be turned off while the reaction stands.
  void Update() override;
  // Whether the access flags may be changed at all (access only from registered numbers).
  void SetAccessEnabled(bool AEnabled);

  TEditorEnumerationCombo* FРеакцияНаЗвонок = nullptr;
  TEditorFlag* FDTMFДоступ = nullptr;
  TEditorFlag* FSMSДоступ = nullptr;

private:
  bool DtmfMenu();
  void UpdateEnabling();

  TPageControls FControls;
  bool FAccessEnabled = true;
};

// The eight registered numbers, number 1 first.
class TEditorRemotePhoneTable : public TEditorsList {
public:
  explicit TEditorRemotePhoneTable(IControlSource& AControls) : FControls(AControls) {}

  void Initialize(TConfigAccessor& AConfig) override;

  std::array<TEditorRemotePhone*, kPhoneCount> Numbers() const {
    return {FНомер1, FНомер2, FНомер3, FНомер4, FНомер5, FНомер6, FНомер7, FНомер8};
  }

  TEditorRemotePhone* FНомер1 = nullptr;
  TEditorRemotePhone* FНомер2 = nullptr;
  TEditorRemotePhone* FНомер3 = nullptr;
  TEditorRemotePhone* FНомер4 = nullptr;
  TEditorRemotePhone* FНомер5 = nullptr;
  TEditorRemotePhone* FНомер6 = nullptr;
  TEditorRemotePhone* FНомер7 = nullptr;
  TEditorRemotePhone* FНомер8 = nullptr;

private:
  IControlSource& FControls;
};

class TFormRemoteAccess : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;

  void Initialize() override;
  // The per-number access flags matter only for registered numbers; the password only when it
  // is asked. Disabled controls keep their stored bits.
  void Update() override;
  // The password becomes the configurator's factory access code.
  void MakeAsDefault() override;

  TEditorRemotePhoneTable* FТаблицаНомеров = nullptr;
  TEditorEnumerationRadio* FРежимДоступа = nullptr;
  TEditorEnumerationCombo* FЗапросПароля = nullptr;
  TEditorPassword* FПароль = nullptr;
  TEditorEnumerationRadio* FПодтверждениеSMSкоманд = nullptr;
  TEditorInteger* FВремяВключенияАудиопорта = nullptr;
  TEditorTrack* FУровеньМикрофона = nullptr;
  TEditorTrackSpeaker* FУровеньДинамика = nullptr;
};

} // namespace Zelmar
