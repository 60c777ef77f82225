#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QGridLayout>

namespace Zelmar::Shell {

QWidget* RemoteAccessPage(TBuilder& B, TPageButtons& /*AButtons*/) {
  auto* Numbers = B.Group(
      TrNoop("Captions", "Зарегистрированные номера"),
      {{nullptr, B.Head(TrNoop("Captions", "Реакция на звонок"), Qt::AlignLeft | Qt::AlignBottom),
        B.Head(TrNoop("Captions", "SMS доступ"), Qt::AlignLeft | Qt::AlignBottom),
        B.Head(TrNoop("Captions", "DTMF доступ"), Qt::AlignLeft | Qt::AlignBottom)}});
  auto* Grid = static_cast<QGridLayout*>(Numbers->layout());
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("RemoteReaction", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("RemoteSms", k)), k + 1, 2);
    Grid->addWidget(B.Check(N("RemoteDtmf", k)), k + 1, 3);
  }
  auto* Access = B.Group(
      TrNoop("Captions", "Доступ"),
      {{B.Label(TrNoop("Captions", "Режим доступа")),
        B.Radios({"AccessModeAny", "AccessModeRegistered"}, true)},
       {B.Label(TrNoop("Captions", "Запрос пароля")), B.Combo("PasswordRequest")},
       {B.Label(TrNoop("Captions", "Пароль")),
        B.Side({B.Edit("Password"), B.Button("PasswordShow")}, 0)},
       {B.Label(TrNoop("Captions", "Подтверждение SMS-команд сообщением о состоянии системы"))},
       {nullptr, B.Radios({"SmsConfirmationOff", "SmsConfirmationOn"})}});
  auto* Audio = B.Group(TrNoop("Captions", "Аудиопорт"),
                        {{B.Side({B.Label(TrNoop("Captions", "Макс. время включения аудиопорта")),
                                  B.Measured("AudioPortTime")},
                                 0)},
                         {B.Label(TrNoop("Captions", "Уровнь микрофона")),
                          B.Track("MicrophoneLevel", TrNoop("Captions", "Уровнь микрофона"))},
                         {B.Label(TrNoop("Captions", "Уровнь динамика")),
                          B.Track("SpeakerLevel", TrNoop("Captions", "Уровнь динамика"))}});
  return B.Side({B.Column({Numbers, Audio}), Access});
}

} // namespace Zelmar::Shell
