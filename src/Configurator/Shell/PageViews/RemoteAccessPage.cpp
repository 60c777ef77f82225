/*
 * Builds the remote-access page: a group of eight numbered rows, each with a reaction box and two
 * check boxes under their settings' heads, an audio-port group under it and an access group beside
 * both.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QGridLayout>

namespace Zelmar::Shell {

QWidget* RemoteAccessPage(TBuilder& B, TPageButtons& /*AButtons*/) {
  // The one row given is the header: its first cell is left empty over the row numbers, and the
  // others are headed by the first row's controls, set to their bottom left.
  auto* Numbers = B.Group(TrNoop("Captions", "Зарегистрированные номера"),
                          {{nullptr, B.HeadOf("RemoteReaction1", Qt::AlignLeft | Qt::AlignBottom),
                            B.HeadOf("RemoteSms1", Qt::AlignLeft | Qt::AlignBottom),
                            B.HeadOf("RemoteDtmf1", Qt::AlignLeft | Qt::AlignBottom)}});
  auto* Grid = static_cast<QGridLayout*>(Numbers->layout());
  // The header holds grid row 0, so row k + 1 takes the k-th reaction, SMS and DTMF controls, and
  // its label counts from 1.
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("RemoteReaction", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("RemoteSms", k)), k + 1, 2);
    Grid->addWidget(B.Check(N("RemoteDtmf", k)), k + 1, 3);
  }
  auto* Access = B.Group(
      TrNoop("Captions", "Доступ"),
      {{B.CaptionOf("AccessModeAny"), B.Radios({"AccessModeAny", "AccessModeRegistered"}, true)},
       {B.CaptionOf("PasswordRequest"), B.Combo("PasswordRequest")},
       {B.CaptionOf("Password"), B.Side({B.Edit("Password"), B.Button("PasswordShow")}, 0)},
       {B.CaptionOf("SmsConfirmationOff")},
       {nullptr, B.Radios({"SmsConfirmationOff", "SmsConfirmationOn"})}});
  auto* Audio = B.Group(TrNoop("Captions", "Аудиопорт"),
                        {{B.Side({B.CaptionOf("AudioPortTime"), B.Measured("AudioPortTime")}, 0)},
                         {B.Label(TrNoop("Captions", "Уровнь микрофона")),
                          B.Track("MicrophoneLevel", TrNoop("Captions", "Уровнь микрофона"))},
                         {B.Label(TrNoop("Captions", "Уровнь динамика")),
                          B.Track("SpeakerLevel", TrNoop("Captions", "Уровнь динамика"))}});
  // Numbers over Audio make the left column, and Access stands to its right.
  return B.Side({B.Column({Numbers, Audio}), Access});
}

} // namespace Zelmar::Shell
