/*
 * Builds the keys page: ten key rows under a VALET code row, then the arming, siren and
 * central-lock groups in two columns. Each key row's register and delete buttons are created here
 * and stored in AButtons by index, for the window to connect.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QGridLayout>
#include <QPushButton>

namespace Zelmar::Shell {

QWidget* KeysPage(TBuilder& B, TPageButtons& AButtons) {
  // This single row is three cells wide, so it sets the grid's width. Group gives column 3 the
  // stretch.
  auto* Keys =
      B.Group(TrNoop("Captions", "Ключи"), {{B.Label(TrNoop("Captions", "Код доступа VALET")),
                                             B.Edit("ValetCode"), B.Button("ValetCodeShow")}});
  auto* Grid = static_cast<QGridLayout*>(Keys->layout());
  // Key rows sit at rows 1 to 10 under the VALET row. The edits are named Key1 to Key10, and
  // button index k belongs to key k + 1.
  for (int k = 0; k < 10; ++k) {
    AButtons.RegisterKey[static_cast<std::size_t>(k)] =
        new QPushButton(TrQ("Captions", "Регистрация"));
    AButtons.DeleteKey[static_cast<std::size_t>(k)] = new QPushButton(TrQ("Captions", "Удалить"));
    Grid->addWidget(B.Label(QString("%1 %2").arg(TrNoop("Captions", "Ключ")).arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("Key", k)), k + 1, 1);
    Grid->addWidget(AButtons.RegisterKey[static_cast<std::size_t>(k)], k + 1, 2);
    Grid->addWidget(AButtons.DeleteKey[static_cast<std::size_t>(k)], k + 1, 3);
  }
  // The delete buttons fill column 3, which Group had already set to stretch. Column 4 stays empty
  // and stretches too, so the spare width is shared between them.
  Grid->setColumnStretch(4, 1);
  // In the check box rows, the check box's own caption labels the row, and the edit beside it
  // holds that option's time.
  auto* Arming = B.Group(TrNoop("Captions", "Постановка"),
                         {{B.Label(TrNoop("Captions", "Время на выход (задержка постановки)")),
                           B.Measured("ExitTime")},
                          {B.Check("PassiveArming"), B.Measured("PassiveArmingTime")},
                          {B.Check("Rearming"), B.Measured("RearmingTime")},
                          {B.Label(TrNoop("Captions", "Задержка постановки 2-уровневых датчиков")),
                           B.Measured("TwoLevelArmingDelay")},
                          {B.Check("RfidImmobiliser")}});
  auto* Siren =
      B.Group(TrNoop("Captions", "Извещение сиреной"), {{B.Check("SirenArming")},
                                                        {B.Check("SirenArmingBypass")},
                                                        {B.Check("SirenEntryDelay")},
                                                        {B.Check("SirenDisarming")},
                                                        {B.Check("SirenDisarmingAfterAlarm")},
                                                        {B.Check("SirenWarnings")},
                                                        {B.Check("SirenAlarms")}});
  // Each label row carries a button for the output settings. The check boxes under it choose the
  // events that lock or unlock.
  auto* Locks =
      B.Group(TrNoop("Captions", "Управление ЦЗ"),
              {{B.Label(TrNoop("Captions", "Запирать ЦЗ при")), B.Button("LockOutputSettings")},
               {B.Check("LockOnArming")},
               {B.Check("LockOnPassiveArming")},
               {B.Check("LockOnIgnition")},
               {B.Check("LockOnEngine")},
               {B.Check("LockOnMoving")},
               {B.Check("LockOnTrunkClosed")},
               {B.Label(TrNoop("Captions", "Отпирать ЦЗ при")), B.Button("UnlockOutputSettings")},
               {B.Check("UnlockOnDisarming")},
               {B.Check("UnlockOnIgnitionOff")},
               {B.Check("UnlockOnEngineOff")}});
  // The key table and arming settings stand on the left, and the siren and lock options on the
  // right.
  return B.Side({B.Column({Keys, Arming}), B.Column({Siren, Locks})});
}

} // namespace Zelmar::Shell
