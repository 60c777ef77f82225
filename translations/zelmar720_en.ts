<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Captions</name>
    <message>
        <source>Cпособ перебора попыток</source>
        <translation>Attempt order</translation>
    </message>
    <message>
        <source>DTMF-меню</source>
        <translation>DTMF menu</translation>
    </message>
    <message>
        <source>GSM таймаут напропадание сети</source>
        <translation>GSM network loss timeout</translation>
    </message>
    <message>
        <source>АКПП</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Акселерометр (второе значение)</source>
        <translation>Accelerometer (second value)</translation>
    </message>
    <message>
        <source>Акселерометр (первое значение)</source>
        <translation>Accelerometer (first value)</translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation>Trunk</translation>
    </message>
    <message>
        <source>Багажник закрыт</source>
        <translation>Trunk closed</translation>
    </message>
    <message>
        <source>Багажник открыт</source>
        <translation>Trunk open</translation>
    </message>
    <message>
        <source>Безопасная скорость</source>
        <translation>Safe speed</translation>
    </message>
    <message>
        <source>Бензин</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation>Immobilizer</translation>
    </message>
    <message>
        <source>Бортовое напряжение: Восстановление</source>
        <translation>Vehicle voltage: Restored</translation>
    </message>
    <message>
        <source>Бортовое напряжение: Падение</source>
        <translation>Vehicle voltage: Low</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Валет</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Взяте под охрану с нарушенными зонами</source>
        <translation>Armed with open zones</translation>
    </message>
    <message>
        <source>Взятие под охрану</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Включен</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Включен всегда</source>
        <translation>Always on</translation>
    </message>
    <message>
        <source>Включен только для незарегистрированных номеров</source>
        <translation>On for unregistered numbers only</translation>
    </message>
    <message>
        <source>Включена</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Включение</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Включение SIM-подогрева</source>
        <translation>SIM heating on</translation>
    </message>
    <message>
        <source>Включение аудио порта</source>
        <translation>Audio port on</translation>
    </message>
    <message>
        <source>Включение на безопасной скорости</source>
        <translation>On at safe speed</translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Восстановление бортовой сети</source>
        <translation>Vehicle voltage restored</translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 1</source>
        <translation>Speed 1 restored</translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 2</source>
        <translation>Speed 2 restored</translation>
    </message>
    <message>
        <source>Восстановление сигнала GSM-сети</source>
        <translation>GSM signal restored</translation>
    </message>
    <message>
        <source>Время на выход</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Время пассивной постановки</source>
        <translation>Passive arming time</translation>
    </message>
    <message>
        <source>Время перепостановки</source>
        <translation>Re-arming time</translation>
    </message>
    <message>
        <source>Время работы стартера</source>
        <translation>Cranking time</translation>
    </message>
    <message>
        <source>Время турботаймера</source>
        <translation>Turbo timer time</translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (второе значение)</source>
        <translation>Built-in shock sensor (second value)</translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (первое значение)</source>
        <translation>Built-in shock sensor (first value)</translation>
    </message>
    <message>
        <source>Вход 1: Восстановление</source>
        <translation>Input 1: Restored</translation>
    </message>
    <message>
        <source>Вход 1: Задержка</source>
        <translation>Input 1: Delay</translation>
    </message>
    <message>
        <source>Вход 1: Нарушение</source>
        <translation>Input 1: Triggered</translation>
    </message>
    <message>
        <source>Вход 1: Полярность сработки</source>
        <translation>Input 1: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 1: Режим</source>
        <translation>Input 1: Mode</translation>
    </message>
    <message>
        <source>Вход 1: Сработка</source>
        <translation>Input 1: Trigger</translation>
    </message>
    <message>
        <source>Вход 2: Восстановление</source>
        <translation>Input 2: Restored</translation>
    </message>
    <message>
        <source>Вход 2: Задержка</source>
        <translation>Input 2: Delay</translation>
    </message>
    <message>
        <source>Вход 2: Нарушение</source>
        <translation>Input 2: Triggered</translation>
    </message>
    <message>
        <source>Вход 2: Полярность сработки</source>
        <translation>Input 2: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 2: Режим</source>
        <translation>Input 2: Mode</translation>
    </message>
    <message>
        <source>Вход 2: Сработка</source>
        <translation>Input 2: Trigger</translation>
    </message>
    <message>
        <source>Вход 3: Восстановление</source>
        <translation>Input 3: Restored</translation>
    </message>
    <message>
        <source>Вход 3: Задержка</source>
        <translation>Input 3: Delay</translation>
    </message>
    <message>
        <source>Вход 3: Нарушение</source>
        <translation>Input 3: Triggered</translation>
    </message>
    <message>
        <source>Вход 3: Полярность сработки</source>
        <translation>Input 3: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 3: Режим</source>
        <translation>Input 3: Mode</translation>
    </message>
    <message>
        <source>Вход 3: Сработка</source>
        <translation>Input 3: Trigger</translation>
    </message>
    <message>
        <source>Вход 4: Восстановление</source>
        <translation>Input 4: Restored</translation>
    </message>
    <message>
        <source>Вход 4: Задержка</source>
        <translation>Input 4: Delay</translation>
    </message>
    <message>
        <source>Вход 4: Нарушение</source>
        <translation>Input 4: Triggered</translation>
    </message>
    <message>
        <source>Вход 4: Полярность сработки</source>
        <translation>Input 4: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 4: Режим</source>
        <translation>Input 4: Mode</translation>
    </message>
    <message>
        <source>Вход 4: Сработка</source>
        <translation>Input 4: Trigger</translation>
    </message>
    <message>
        <source>Вход 5: Восстановление</source>
        <translation>Input 5: Restored</translation>
    </message>
    <message>
        <source>Вход 5: Задержка</source>
        <translation>Input 5: Delay</translation>
    </message>
    <message>
        <source>Вход 5: Нарушение</source>
        <translation>Input 5: Triggered</translation>
    </message>
    <message>
        <source>Вход 5: Полярность сработки</source>
        <translation>Input 5: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 5: Режим</source>
        <translation>Input 5: Mode</translation>
    </message>
    <message>
        <source>Вход 5: Сработка</source>
        <translation>Input 5: Trigger</translation>
    </message>
    <message>
        <source>Вход 6: Восстановление</source>
        <translation>Input 6: Restored</translation>
    </message>
    <message>
        <source>Вход 6: Задержка</source>
        <translation>Input 6: Delay</translation>
    </message>
    <message>
        <source>Вход 6: Нарушение</source>
        <translation>Input 6: Triggered</translation>
    </message>
    <message>
        <source>Вход 6: Полярность сработки</source>
        <translation>Input 6: Trigger polarity</translation>
    </message>
    <message>
        <source>Вход 6: Режим</source>
        <translation>Input 6: Mode</translation>
    </message>
    <message>
        <source>Вход 6: Сработка</source>
        <translation>Input 6: Trigger</translation>
    </message>
    <message>
        <source>Входы</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выключена</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выключение</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выход 1 (релейный)</source>
        <translation>Output 1 (relay)</translation>
    </message>
    <message>
        <source>Выход 2 (транзисторный)</source>
        <translation>Output 2 (transistor)</translation>
    </message>
    <message>
        <source>Выход 3 (транзисторный)</source>
        <translation>Output 3 (transistor)</translation>
    </message>
    <message>
        <source>Выход 4 (транзисторный)</source>
        <translation>Output 4 (transistor)</translation>
    </message>
    <message>
        <source>Выход 5 (транзисторный)</source>
        <translation>Output 5 (transistor)</translation>
    </message>
    <message>
        <source>Выход 6 (транзисторный)</source>
        <translation>Output 6 (transistor)</translation>
    </message>
    <message>
        <source>Выход1.Режим</source>
        <translation>Output 1: Mode</translation>
    </message>
    <message>
        <source>Выход2.Режим</source>
        <translation>Output 2: Mode</translation>
    </message>
    <message>
        <source>Выход3.Режим</source>
        <translation>Output 3: Mode</translation>
    </message>
    <message>
        <source>Выход4.Режим</source>
        <translation>Output 4: Mode</translation>
    </message>
    <message>
        <source>Выход5.Режим</source>
        <translation>Output 5: Mode</translation>
    </message>
    <message>
        <source>Выход6.Режим</source>
        <translation>Output 6: Mode</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Голос</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Датчик давления масла</source>
        <translation>Oil pressure sensor</translation>
    </message>
    <message>
        <source>Датчик наклона: Предупреждение</source>
        <translation>Tilt sensor: Warning</translation>
    </message>
    <message>
        <source>Датчик наклона: Тревога</source>
        <translation>Tilt sensor: Alarm</translation>
    </message>
    <message>
        <source>Датчик объема - контроль</source>
        <translation>Volume sensor - monitoring</translation>
    </message>
    <message>
        <source>Датчик объема - сработка</source>
        <translation>Volume sensor - trigger</translation>
    </message>
    <message>
        <source>Датчик объема: Предупреждение</source>
        <translation>Volume sensor: Warning</translation>
    </message>
    <message>
        <source>Датчик объема: Тревога</source>
        <translation>Volume sensor: Alarm</translation>
    </message>
    <message>
        <source>Датчик удара - время задержки</source>
        <translation>Shock sensor - delay time</translation>
    </message>
    <message>
        <source>Датчик удара - задержка</source>
        <translation>Shock sensor - delay</translation>
    </message>
    <message>
        <source>Датчик удара - контроль</source>
        <translation>Shock sensor - monitoring</translation>
    </message>
    <message>
        <source>Датчик удара - сработка</source>
        <translation>Shock sensor - trigger</translation>
    </message>
    <message>
        <source>Датчик удара: Предупреждение</source>
        <translation>Shock sensor: Warning</translation>
    </message>
    <message>
        <source>Датчик удара: Тревога</source>
        <translation>Shock sensor: Alarm</translation>
    </message>
    <message>
        <source>Дверь закрыта</source>
        <translation>Door closed</translation>
    </message>
    <message>
        <source>Дверь открыта</source>
        <translation>Door open</translation>
    </message>
    <message>
        <source>Двигатель: Включение</source>
        <translation>Engine: Started</translation>
    </message>
    <message>
        <source>Двигатель: Выключение</source>
        <translation>Engine: Stopped</translation>
    </message>
    <message>
        <source>Двигатель: включение под охраной</source>
        <translation>Engine: started while armed</translation>
    </message>
    <message>
        <source>Двигатель: выключение под охраной</source>
        <translation>Engine: stopped while armed</translation>
    </message>
    <message>
        <source>Движение</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Дизель</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Длинные мигания</source>
        <translation>Long flashes</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Заводить</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Задержка включения ACC</source>
        <translation>ACC on delay</translation>
    </message>
    <message>
        <source>Задержка постановки</source>
        <translation>Arming delay</translation>
    </message>
    <message>
        <source>Зажигание включено</source>
        <translation>Ignition on</translation>
    </message>
    <message>
        <source>Зажигание выключено</source>
        <translation>Ignition off</translation>
    </message>
    <message>
        <source>Зажигание/запрет постановки</source>
        <translation>Ignition/no arming</translation>
    </message>
    <message>
        <source>Закрытие ЦЗ</source>
        <translation>CL lock</translation>
    </message>
    <message>
        <source>Закрытии багажника под охраной</source>
        <translation>Trunk closed while armed</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗ Выход</source>
        <translation>CL lock output</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииДвигателя</source>
        <translation>Lock CL on engine start</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииЗажигания</source>
        <translation>Lock CL on ignition on</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприНачалеДвижения</source>
        <translation>Lock CL on moving off</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрану</source>
        <translation>Lock CL on arming</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрануПропускЗон</source>
        <translation>Lock CL on arming with bypass</translation>
    </message>
    <message>
        <source>Запрос GPS-данных</source>
        <translation>GPS data request</translation>
    </message>
    <message>
        <source>Запрос пароля</source>
        <translation>Password request</translation>
    </message>
    <message>
        <source>Запуск двигателя</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Запуск двигателя под охраной</source>
        <translation>Engine start while armed</translation>
    </message>
    <message>
        <source>Запуск системы</source>
        <translation>System start</translation>
    </message>
    <message>
        <source>Извещение Сиреной Снятие</source>
        <translation>Siren on disarming</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Задержка На Вход</source>
        <translation>Siren on entry delay</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки</source>
        <translation>Siren on arming</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки ПропускЗон</source>
        <translation>Siren on arming with bypass</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Предупреждения</source>
        <translation>Siren on warnings</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Снятие ПослеТревоги</source>
        <translation>Siren on disarming after alarm</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Тревоги</source>
        <translation>Siren on alarms</translation>
    </message>
    <message>
        <source>Импульсный</source>
        <translation>Pulsed</translation>
    </message>
    <message>
        <source>Капот закрыт</source>
        <translation>Hood closed</translation>
    </message>
    <message>
        <source>Капот открыт</source>
        <translation>Hood open</translation>
    </message>
    <message>
        <source>Ключ 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Ключ 10</source>
        <translation>Key 10</translation>
    </message>
    <message>
        <source>Ключ 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Ключ 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>Ключ 4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <source>Ключ 5</source>
        <translation>Key 5</translation>
    </message>
    <message>
        <source>Ключ 6</source>
        <translation>Key 6</translation>
    </message>
    <message>
        <source>Ключ 7</source>
        <translation>Key 7</translation>
    </message>
    <message>
        <source>Ключ 8</source>
        <translation>Key 8</translation>
    </message>
    <message>
        <source>Ключ 9</source>
        <translation>Key 9</translation>
    </message>
    <message>
        <source>Ключ доступа VALET</source>
        <translation>VALET access key</translation>
    </message>
    <message>
        <source>Ключи и постановки</source>
        <translation>Keys and arming</translation>
    </message>
    <message>
        <source>Количество попыток дозвона</source>
        <translation>Call attempts</translation>
    </message>
    <message>
        <source>Количество попыток отправки SMS</source>
        <translation>SMS send attempts</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Контроль Встроенный Датчик Удара</source>
        <translation>Built-in shock sensor monitoring</translation>
    </message>
    <message>
        <source>Контроль Запуска двигателя</source>
        <translation>Engine start monitoring</translation>
    </message>
    <message>
        <source>Контроль акселерометра</source>
        <translation>Accelerometer monitoring</translation>
    </message>
    <message>
        <source>Контроль датчика скорости/пути</source>
        <translation>Speed/distance sensor monitoring</translation>
    </message>
    <message>
        <source>Короткие вспышки</source>
        <translation>Short flashes</translation>
    </message>
    <message>
        <source>Круглосуточный</source>
        <translation>24-hour</translation>
    </message>
    <message>
        <source>МКПП</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Макс. время включения аудиопорта</source>
        <translation>Max. audio port on time</translation>
    </message>
    <message>
        <source>Максимальное время прогрева свечей накала</source>
        <translation>Max. glow plug heating time</translation>
    </message>
    <message>
        <source>Максимальное время работы двигателя</source>
        <translation>Max. engine run time</translation>
    </message>
    <message>
        <source>Метод контроля работы двигателя</source>
        <translation>Engine running detection</translation>
    </message>
    <message>
        <source>Наклон - предупреждение</source>
        <translation>Tilt - warning</translation>
    </message>
    <message>
        <source>Наклон - тревога</source>
        <translation>Tilt - alarm</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Не заводить</source>
        <translation>Do not start</translation>
    </message>
    <message>
        <source>Не отключать</source>
        <translation>Keep on</translation>
    </message>
    <message>
        <source>Не отправлять</source>
        <translation>Do not send</translation>
    </message>
    <message>
        <source>Неисправность</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Немедленный</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Непрерывный</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Номер 1</source>
        <translation>Number 1</translation>
    </message>
    <message>
        <source>Номер 1: DTMF доступ</source>
        <translation>Number 1: DTMF access</translation>
    </message>
    <message>
        <source>Номер 1: SMS доступ</source>
        <translation>Number 1: SMS access</translation>
    </message>
    <message>
        <source>Номер 1: Отправка баланса</source>
        <translation>Number 1: Balance sending</translation>
    </message>
    <message>
        <source>Номер 1: Реакция на звонок</source>
        <translation>Number 1: Call response</translation>
    </message>
    <message>
        <source>Номер 1: Телефонный номер</source>
        <translation>Number 1: Phone number</translation>
    </message>
    <message>
        <source>Номер 2</source>
        <translation>Number 2</translation>
    </message>
    <message>
        <source>Номер 2: DTMF доступ</source>
        <translation>Number 2: DTMF access</translation>
    </message>
    <message>
        <source>Номер 2: SMS доступ</source>
        <translation>Number 2: SMS access</translation>
    </message>
    <message>
        <source>Номер 2: Отправка баланса</source>
        <translation>Number 2: Balance sending</translation>
    </message>
    <message>
        <source>Номер 2: Реакция на звонок</source>
        <translation>Number 2: Call response</translation>
    </message>
    <message>
        <source>Номер 2: Телефонный номер</source>
        <translation>Number 2: Phone number</translation>
    </message>
    <message>
        <source>Номер 3</source>
        <translation>Number 3</translation>
    </message>
    <message>
        <source>Номер 3: DTMF доступ</source>
        <translation>Number 3: DTMF access</translation>
    </message>
    <message>
        <source>Номер 3: SMS доступ</source>
        <translation>Number 3: SMS access</translation>
    </message>
    <message>
        <source>Номер 3: Отправка баланса</source>
        <translation>Number 3: Balance sending</translation>
    </message>
    <message>
        <source>Номер 3: Реакция на звонок</source>
        <translation>Number 3: Call response</translation>
    </message>
    <message>
        <source>Номер 3: Телефонный номер</source>
        <translation>Number 3: Phone number</translation>
    </message>
    <message>
        <source>Номер 4</source>
        <translation>Number 4</translation>
    </message>
    <message>
        <source>Номер 4: DTMF доступ</source>
        <translation>Number 4: DTMF access</translation>
    </message>
    <message>
        <source>Номер 4: SMS доступ</source>
        <translation>Number 4: SMS access</translation>
    </message>
    <message>
        <source>Номер 4: Отправка баланса</source>
        <translation>Number 4: Balance sending</translation>
    </message>
    <message>
        <source>Номер 4: Реакция на звонок</source>
        <translation>Number 4: Call response</translation>
    </message>
    <message>
        <source>Номер 4: Телефонный номер</source>
        <translation>Number 4: Phone number</translation>
    </message>
    <message>
        <source>Номер 5</source>
        <translation>Number 5</translation>
    </message>
    <message>
        <source>Номер 5: DTMF доступ</source>
        <translation>Number 5: DTMF access</translation>
    </message>
    <message>
        <source>Номер 5: SMS доступ</source>
        <translation>Number 5: SMS access</translation>
    </message>
    <message>
        <source>Номер 5: Отправка баланса</source>
        <translation>Number 5: Balance sending</translation>
    </message>
    <message>
        <source>Номер 5: Реакция на звонок</source>
        <translation>Number 5: Call response</translation>
    </message>
    <message>
        <source>Номер 5: Телефонный номер</source>
        <translation>Number 5: Phone number</translation>
    </message>
    <message>
        <source>Номер 6</source>
        <translation>Number 6</translation>
    </message>
    <message>
        <source>Номер 6: DTMF доступ</source>
        <translation>Number 6: DTMF access</translation>
    </message>
    <message>
        <source>Номер 6: SMS доступ</source>
        <translation>Number 6: SMS access</translation>
    </message>
    <message>
        <source>Номер 6: Отправка баланса</source>
        <translation>Number 6: Balance sending</translation>
    </message>
    <message>
        <source>Номер 6: Реакция на звонок</source>
        <translation>Number 6: Call response</translation>
    </message>
    <message>
        <source>Номер 6: Телефонный номер</source>
        <translation>Number 6: Phone number</translation>
    </message>
    <message>
        <source>Номер 7</source>
        <translation>Number 7</translation>
    </message>
    <message>
        <source>Номер 7: DTMF доступ</source>
        <translation>Number 7: DTMF access</translation>
    </message>
    <message>
        <source>Номер 7: SMS доступ</source>
        <translation>Number 7: SMS access</translation>
    </message>
    <message>
        <source>Номер 7: Отправка баланса</source>
        <translation>Number 7: Balance sending</translation>
    </message>
    <message>
        <source>Номер 7: Реакция на звонок</source>
        <translation>Number 7: Call response</translation>
    </message>
    <message>
        <source>Номер 7: Телефонный номер</source>
        <translation>Number 7: Phone number</translation>
    </message>
    <message>
        <source>Номер 8</source>
        <translation>Number 8</translation>
    </message>
    <message>
        <source>Номер 8: DTMF доступ</source>
        <translation>Number 8: DTMF access</translation>
    </message>
    <message>
        <source>Номер 8: SMS доступ</source>
        <translation>Number 8: SMS access</translation>
    </message>
    <message>
        <source>Номер 8: Отправка баланса</source>
        <translation>Number 8: Balance sending</translation>
    </message>
    <message>
        <source>Номер 8: Реакция на звонок</source>
        <translation>Number 8: Call response</translation>
    </message>
    <message>
        <source>Номер 8: Телефонный номер</source>
        <translation>Number 8: Phone number</translation>
    </message>
    <message>
        <source>Объем - предупреждение</source>
        <translation>Volume - warning</translation>
    </message>
    <message>
        <source>Объем - тревога</source>
        <translation>Volume - alarm</translation>
    </message>
    <message>
        <source>Остановка двигателя</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Остановка двигателя под охраной</source>
        <translation>Engine stop while armed</translation>
    </message>
    <message>
        <source>Отбой звонка</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <source>Отключать</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Отключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Открытие ЦЗ</source>
        <translation>CL unlock</translation>
    </message>
    <message>
        <source>Открытие багажника</source>
        <translation>Trunk release</translation>
    </message>
    <message>
        <source>Отмена тревоги</source>
        <translation>Alarm cancelled</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗ Выход</source>
        <translation>CL unlock output</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииДвигателя</source>
        <translation>Unlock CL on engine stop</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииЗажигания</source>
        <translation>Unlock CL on ignition off</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприСнятии</source>
        <translation>Unlock CL on disarming</translation>
    </message>
    <message>
        <source>Отправка SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>Отправлять</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>ПЗ до постановки под охрану (АКПП)</source>
        <translation>Park before arming (automatic)</translation>
    </message>
    <message>
        <source>Падение бортовой сети</source>
        <translation>Vehicle voltage low</translation>
    </message>
    <message>
        <source>Падение сигнала GSM-сети</source>
        <translation>GSM signal lost</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Пассивная постановка</source>
        <translation>Passive arming</translation>
    </message>
    <message>
        <source>Перепостановка</source>
        <translation>Re-arming</translation>
    </message>
    <message>
        <source>Периодический</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Периодичность отправки каждые</source>
        <translation>Send every</translation>
    </message>
    <message>
        <source>Питание датчиков при снятии с охраны</source>
        <translation>Sensor power when disarmed</translation>
    </message>
    <message>
        <source>По порогу</source>
        <translation>On threshold</translation>
    </message>
    <message>
        <source>Подбор кода</source>
        <translation>Code guessing</translation>
    </message>
    <message>
        <source>Поддержка зажигания</source>
        <translation>Ignition hold</translation>
    </message>
    <message>
        <source>Подряд</source>
        <translation>In a row</translation>
    </message>
    <message>
        <source>Подтверждение SMS-команд сообщением о состоянии системы</source>
        <translation>Confirm SMS commands with status report</translation>
    </message>
    <message>
        <source>Подтверждение запуска</source>
        <translation>Start confirmation</translation>
    </message>
    <message>
        <source>Подтверждение постановки/снятия</source>
        <translation>Arm/disarm confirmation</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Полярность аварийного давления масла</source>
        <translation>Low oil pressure polarity</translation>
    </message>
    <message>
        <source>Попыток завести двигатель</source>
        <translation>Start attempts</translation>
    </message>
    <message>
        <source>Последовательный</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>Постановка импульсом</source>
        <translation>Arm by pulse</translation>
    </message>
    <message>
        <source>Постановка импульсом с подтв.</source>
        <translation>Arm by pulse, confirmed</translation>
    </message>
    <message>
        <source>Постановка парным импульсом</source>
        <translation>Arm by double pulse</translation>
    </message>
    <message>
        <source>Постановка парным импульсом с подтверждением</source>
        <translation>Arm by double pulse, confirmed</translation>
    </message>
    <message>
        <source>Постановка/снятие</source>
        <translation>Arm/disarm</translation>
    </message>
    <message>
        <source>Постановка/снятие импульсом</source>
        <translation>Arm/disarm by pulse</translation>
    </message>
    <message>
        <source>Постановка/снятие уровнем</source>
        <translation>Arm/disarm by level</translation>
    </message>
    <message>
        <source>Постановка: Под охрану</source>
        <translation>Arming: Armed</translation>
    </message>
    <message>
        <source>Постановка: С пропуском</source>
        <translation>Arming: With bypass</translation>
    </message>
    <message>
        <source>Постоянная</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 1</source>
        <translation>Speed 1 exceeded</translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 2</source>
        <translation>Speed 2 exceeded</translation>
    </message>
    <message>
        <source>При неготовности свечей накала</source>
        <translation>If glow plugs not ready</translation>
    </message>
    <message>
        <source>Приоритет отправки SMS извещений</source>
        <translation>SMS notification priority</translation>
    </message>
    <message>
        <source>Прогрессивная добавка</source>
        <translation>Progressive increase</translation>
    </message>
    <message>
        <source>Разрешить работу в роуминге</source>
        <translation>Allow roaming</translation>
    </message>
    <message>
        <source>Режим RFID-иммобилайзера</source>
        <translation>RFID immobilizer mode</translation>
    </message>
    <message>
        <source>Режим доступа</source>
        <translation>Access mode</translation>
    </message>
    <message>
        <source>Режим отправки состояния баланса</source>
        <translation>Balance report mode</translation>
    </message>
    <message>
        <source>Режим первого включения</source>
        <translation>First power-on mode</translation>
    </message>
    <message>
        <source>Режим работы GPS</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>Режим реле обхода иммобилайзера</source>
        <translation>Immobilizer bypass relay mode</translation>
    </message>
    <message>
        <source>Режим транзисторного выхода</source>
        <translation>Transistor output mode</translation>
    </message>
    <message>
        <source>Резервная батарея: Восстановление</source>
        <translation>Backup battery: Restored</translation>
    </message>
    <message>
        <source>Резервная батарея: Падение</source>
        <translation>Backup battery: Low</translation>
    </message>
    <message>
        <source>Резервный аккумулятор заряжен</source>
        <translation>Backup battery charged</translation>
    </message>
    <message>
        <source>Резервный аккумулятор разряжен</source>
        <translation>Backup battery low</translation>
    </message>
    <message>
        <source>С задержкой</source>
        <translation>Delayed</translation>
    </message>
    <message>
        <source>С зарегистрированных</source>
        <translation>From registered</translation>
    </message>
    <message>
        <source>С любых номеров</source>
        <translation>From any number</translation>
    </message>
    <message>
        <source>Световая индикация постановок и снятий</source>
        <translation>Light signal on arming/disarming</translation>
    </message>
    <message>
        <source>Световая индикация предупреждений</source>
        <translation>Light signal on warnings</translation>
    </message>
    <message>
        <source>Световая индикация работы двигателя</source>
        <translation>Light signal while engine runs</translation>
    </message>
    <message>
        <source>Световая индикация тревог</source>
        <translation>Light signal on alarms</translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Восстановление</source>
        <translation>GSM signal: Restored</translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Падение</source>
        <translation>GSM signal: Lost</translation>
    </message>
    <message>
        <source>Сирена</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Системные</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Скорость1 (второе значение)</source>
        <translation>Speed 1 (second value)</translation>
    </message>
    <message>
        <source>Скорость1 (первое значение)</source>
        <translation>Speed 1 (first value)</translation>
    </message>
    <message>
        <source>Скорость2 (второе значение)</source>
        <translation>Speed 2 (second value)</translation>
    </message>
    <message>
        <source>Скорость2 (первое значение)</source>
        <translation>Speed 2 (first value)</translation>
    </message>
    <message>
        <source>Сначала SMS</source>
        <translation>SMS first</translation>
    </message>
    <message>
        <source>Снятие импульсом</source>
        <translation>Disarm by pulse</translation>
    </message>
    <message>
        <source>Снятие импульсом с подтв.</source>
        <translation>Disarm by pulse, confirmed</translation>
    </message>
    <message>
        <source>Снятие парным импульсом</source>
        <translation>Disarm by double pulse</translation>
    </message>
    <message>
        <source>Снятие парным импульсом с подтверждением</source>
        <translation>Disarm by double pulse, confirmed</translation>
    </message>
    <message>
        <source>Снятие с охраны</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Спящий</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Сработка</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Сработка в движении разово</source>
        <translation>Once on movement</translation>
    </message>
    <message>
        <source>Сработка при каждом движении</source>
        <translation>On every movement</translation>
    </message>
    <message>
        <source>Срез</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Старт двигателя</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Старт/стоп двигателя</source>
        <translation>Engine start/stop</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Стоп двигателя</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Строка проверки баланса</source>
        <translation>Balance check string</translation>
    </message>
    <message>
        <source>Счетчик событий</source>
        <translation>Event counter</translation>
    </message>
    <message>
        <source>Тахометр</source>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Телефонный номер</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Темература подогрева SIM (второе значение)</source>
        <translation>SIM heating temperature (second value)</translation>
    </message>
    <message>
        <source>Темература подогрева SIM (первое значение)</source>
        <translation>SIM heating temperature (first value)</translation>
    </message>
    <message>
        <source>Тип КПП</source>
        <translation>Gearbox type</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>Тихая тревога</source>
        <translation>Silent alarm</translation>
    </message>
    <message>
        <source>Тональные сигналы</source>
        <translation>Tones</translation>
    </message>
    <message>
        <source>Уведомления</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Удар - предупреждение</source>
        <translation>Shock - warning</translation>
    </message>
    <message>
        <source>Удар - тревога</source>
        <translation>Shock - alarm</translation>
    </message>
    <message>
        <source>Универсальный</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Управление замком I-relay</source>
        <translation>I-relay lock control</translation>
    </message>
    <message>
        <source>Управление модулем ECM</source>
        <translation>ECM module control</translation>
    </message>
    <message>
        <source>Уровень динамика</source>
        <translation>Speaker level</translation>
    </message>
    <message>
        <source>Уровень критичного баланса</source>
        <translation>Critical balance level</translation>
    </message>
    <message>
        <source>Уровень микрофона</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <source>Формат Координат</source>
        <translation>Coordinate format</translation>
    </message>
    <message>
        <source>Фронт</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Циклический</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>грн</source>
        <translation>UAH</translation>
    </message>
    <message>
        <source>мин</source>
        <translation>min</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>times</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>снятий с охраны</source>
        <translation>disarmings</translation>
    </message>
    <message>
        <source>шт</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Полярность сработки</source>
        <translation>Trigger polarity</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Внешние двухзонные датчики</source>
        <translation>External dual-zone sensors</translation>
    </message>
    <message>
        <source>Датчик удара</source>
        <translation>Shock sensor</translation>
    </message>
    <message>
        <source>Датчик объема</source>
        <translation>Volume sensor</translation>
    </message>
    <message>
        <source>Питание при снятии с охраны</source>
        <translation>Power when disarmed</translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation>Accelerometer setup</translation>
    </message>
    <message>
        <source>Датчик наклона и перемещения</source>
        <translation>Tilt and motion sensor</translation>
    </message>
    <message>
        <source>Порог предупреждения</source>
        <translation>Warning threshold</translation>
    </message>
    <message>
        <source>Порог тревоги</source>
        <translation>Alarm threshold</translation>
    </message>
    <message>
        <source>Градусы наклона</source>
        <translation>Tilt, degrees</translation>
    </message>
    <message>
        <source>Встроенный датчик удара</source>
        <translation>Built-in shock sensor</translation>
    </message>
    <message>
        <source>Напряжения</source>
        <translation>Voltages</translation>
    </message>
    <message>
        <source>Бортовое напряжение</source>
        <translation>Vehicle voltage</translation>
    </message>
    <message>
        <source>Резервная батарея</source>
        <translation>Backup battery</translation>
    </message>
    <message>
        <source>Другие</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Режим выхода:</source>
        <translation>Output mode:</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Clear table</translation>
    </message>
    <message>
        <source>Зарегистрированные номера</source>
        <translation>Registered numbers</translation>
    </message>
    <message>
        <source>Реакция на звонок</source>
        <translation>Call response</translation>
    </message>
    <message>
        <source>SMS доступ</source>
        <translation>SMS access</translation>
    </message>
    <message>
        <source>DTMF доступ</source>
        <translation>DTMF access</translation>
    </message>
    <message>
        <source>Аудиопорт</source>
        <translation>Audio port</translation>
    </message>
    <message>
        <source>Уровнь микрофона</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <source>Уровнь динамика</source>
        <translation>Speaker level</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Код доступа VALET</source>
        <translation>VALET access code</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Постановка</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Время на выход (задержка постановки)</source>
        <translation>Exit time (arming delay)</translation>
    </message>
    <message>
        <source>Задержка постановки 2-уровневых датчиков</source>
        <translation>2-level sensor arming delay</translation>
    </message>
    <message>
        <source>Извещение сиреной</source>
        <translation>Siren signals</translation>
    </message>
    <message>
        <source>постановка</source>
        <translation>arming</translation>
    </message>
    <message>
        <source>постановка с нарушенными зонами</source>
        <translation>arming with open zones</translation>
    </message>
    <message>
        <source>запуск задержки на вход (при открытии двери)</source>
        <translation>entry delay start (door opened)</translation>
    </message>
    <message>
        <source>снятие (без тревог за период охраны)</source>
        <translation>disarming (no alarms while armed)</translation>
    </message>
    <message>
        <source>снятие после тревоги</source>
        <translation>disarming after alarm</translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>тревоги</source>
        <translation>alarms</translation>
    </message>
    <message>
        <source>Управление ЦЗ</source>
        <translation>Central locking</translation>
    </message>
    <message>
        <source>Запирать ЦЗ при</source>
        <translation>Lock CL on</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>постановке под охрану</source>
        <translation>arming</translation>
    </message>
    <message>
        <source>пассивной постановке</source>
        <translation>passive arming</translation>
    </message>
    <message>
        <source>включении зажигания</source>
        <translation>ignition on</translation>
    </message>
    <message>
        <source>включении двигателя</source>
        <translation>engine start</translation>
    </message>
    <message>
        <source>начале движения</source>
        <translation>moving off</translation>
    </message>
    <message>
        <source>закрытии багажника под охраной</source>
        <translation>trunk closed while armed</translation>
    </message>
    <message>
        <source>Отпирать ЦЗ при</source>
        <translation>Unlock CL on</translation>
    </message>
    <message>
        <source>снятии с охраны</source>
        <translation>disarming</translation>
    </message>
    <message>
        <source>выключении зажигания</source>
        <translation>ignition off</translation>
    </message>
    <message>
        <source>выключении двигателя</source>
        <translation>engine stop</translation>
    </message>
    <message>
        <source>Номера телефонов</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Отправлять баланс</source>
        <translation>Send balance</translation>
    </message>
    <message>
        <source>Отправка баланса</source>
        <translation>Balance sending</translation>
    </message>
    <message>
        <source>Обогрев SIM-карты при отрицательных температурах</source>
        <translation>SIM card heating below zero</translation>
    </message>
    <message>
        <source>Разрешить обогрев</source>
        <translation>Allow heating</translation>
    </message>
    <message>
        <source>50%    мощности</source>
        <translation>50%    power</translation>
    </message>
    <message>
        <source>100%  мощности</source>
        <translation>100%  power</translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Извещения</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Способ перебора попыток</source>
        <translation>Attempt order</translation>
    </message>
    <message>
        <source>Время реакции на пропадание GSM</source>
        <translation>GSM loss reaction time</translation>
    </message>
    <message>
        <source>Формат координат</source>
        <translation>Coordinate format</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Порог превышения скорости 1</source>
        <translation>Speed 1 limit</translation>
    </message>
    <message>
        <source>Порог восстановления скорости 1</source>
        <translation>Speed 1 restore</translation>
    </message>
    <message>
        <source>Порог превышения скорости 2</source>
        <translation>Speed 2 limit</translation>
    </message>
    <message>
        <source>Порог восстановления скорости 2</source>
        <translation>Speed 2 restore</translation>
    </message>
    <message>
        <source>Холостые обороты двигателя</source>
        <translation>Engine idle speed</translation>
    </message>
    <message>
        <source>Двигатель</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Световая индикация</source>
        <translation>Light signals</translation>
    </message>
    <message>
        <source>Работы двигателя</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>Постановок и снятий</source>
        <translation>Arming/disarming</translation>
    </message>
    <message>
        <source>Предупреждений</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Тревог</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>вне шкалы</source>
        <translation>off the scale</translation>
    </message>
    <message>
        <source>условие движения</source>
        <translation>movement condition</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Резервная копия конфигурации: </source>
        <translation>Configuration backup: </translation>
    </message>
    <message>
        <source>Версия ПО: </source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>Версия модема: </source>
        <translation>Modem version: </translation>
    </message>
    <message>
        <source>резервных копий конфигурации устройства с IMEI &quot;%1&quot; нет</source>
        <translation>there are no configuration backups of the unit with IMEI &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Восстанавливается %1</source>
        <translation>Restoring %1</translation>
    </message>
    <message>
        <source>Зафиксируйте плату верхней стороной вверх</source>
        <translation>Fix the board top side up</translation>
    </message>
    <message>
        <source>Зафиксируйте плату нижней стороной вверх</source>
        <translation>Fix the board bottom side up</translation>
    </message>
    <message>
        <source>Зафиксируйте плату правым ребром вверх</source>
        <translation>Fix the board right edge up</translation>
    </message>
    <message>
        <source>Зафиксируйте плату левым ребром вверх</source>
        <translation>Fix the board left edge up</translation>
    </message>
    <message>
        <source>Зафиксируйте плату передним ребром вверх</source>
        <translation>Fix the board front edge up</translation>
    </message>
    <message>
        <source>Зафиксируйте плату задним ребром вверх</source>
        <translation>Fix the board back edge up</translation>
    </message>
    <message>
        <source>Будет выполнена калибровка встроенного акселерометра.
Заводские настройки при этом будут утеряны.
</source>
        <translation>The built-in accelerometer will be calibrated.
Its factory settings will be lost.
</translation>
    </message>
    <message>
        <source>шаг %1 из 6: %2 и нажмите Enter</source>
        <translation>step %1 of 6: %2 and press Enter</translation>
    </message>
    <message>
        <source>порта &quot;%1&quot; нет (см. ports)</source>
        <translation>there is no port &quot;%1&quot; (see ports)</translation>
    </message>
    <message>
        <source>журнал работ не дописан: </source>
        <translation>the job log was not written: </translation>
    </message>
    <message>
        <source>Помощник порта:
  doctor [--port P]         что мешает работать с портом P (по умолчанию — со всеми
                            портами) и как это исправить; код выхода 0, если порт готов
                            к работе, 1, если нет
</source>
        <translation>Port assistant:
  doctor [--port P]         what keeps port P (by default every port) from working
                            and how to fix it; exit code 0 if the port is ready,
                            1 if not
</translation>
    </message>
    <message>
        <source>; команда прервана, файлы не изменены</source>
        <translation>; the command was stopped, no file was changed</translation>
    </message>
    <message>
        <source>внутренняя ошибка: </source>
        <translation>internal error: </translation>
    </message>
    <message>
        <source>внутренняя ошибка</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Использование: zelmar720-cli КОМАНДА [АРГУМЕНТЫ]

Команды с файлами конфигурации (.720):
  new ФАЙЛ [--factory-code NNNN]
                            записать в ФАЙЛ заводскую конфигурацию; NNNN — заводской
                            код VALET и пароль доступа (по умолчанию 1234)
  show ФАЙЛ [--json] [--secrets] [--changed [--base БАЗА]]
                            все настройки по вкладкам: имя, подпись, значение; --json для
                            программ; пароль и код VALET видны только с --secrets;
                            --changed — только отличные от заводских (или от файла БАЗА)
  set ФАЙЛ ИМЯ=ЗНАЧЕНИЕ...  изменить настройки, как в окне, и сохранить ФАЙЛ; при
                            недопустимом значении файл не меняется
  check ФАЙЛ [--fix]        перечислить настройки, которые исправляются при загрузке, и
                            значения вне шкалы (код выхода 3, если такие есть); --fix
                            записывает исправленную конфигурацию в ФАЙЛ
  diff ФАЙЛ1 ФАЙЛ2          настройки, значения которых различаются (код выхода 3, если
                            такие есть)
  dump ФАЙЛ                 байты конфигурации в шестнадцатеричном виде
  help                      эта справка

Имена настроек — те, что выводит show: InputMode1, BoardVoltageFault, ...; ячейки таблиц:
Action.E.O (событие E 0..38, выход O 1..6), OutputCondition.O, Notify.E.N (номер N 1..8),
Sms.E. Числа пишутся с точкой или запятой, пункты — текстом или номером, флаги — да/нет.
</source>
        <translation>Usage: zelmar720-cli COMMAND [ARGUMENTS]

Commands on configuration files (.720):
  new FILE [--factory-code NNNN]
                            write the factory configuration to FILE; NNNN is the factory
                            VALET code and access password (1234 by default)
  show FILE [--json] [--secrets] [--changed [--base BASE]]
                            every setting by tab: name, caption, value; --json for
                            programs; the password and VALET code only with --secrets;
                            --changed: only those that differ from the factory (or BASE)
  set FILE NAME=VALUE...    change settings as the window does and save FILE; an
                            invalid value leaves the file unchanged
  check FILE [--fix]        list the settings that loading corrects, and values off
                            their scale (exit code 3 if there are any); --fix
                            writes the corrected configuration to FILE
  diff FILE1 FILE2          the settings whose values differ (exit code 3 if there
                            are any)
  dump FILE                 the configuration&apos;s bytes in hexadecimal
  help                      this help

Setting names are those show prints: InputMode1, BoardVoltageFault, ...; table cells:
Action.E.O (event E 0..38, output O 1..6), OutputCondition.O, Notify.E.N (number N 1..8),
Sms.E. Numbers take a point or a comma, items their text or number, flags yes/no (да/нет).
</translation>
    </message>
    <message>
        <source>заводской код %1 — не четыре цифры</source>
        <translation>the factory code %1 is not four digits</translation>
    </message>
    <message>
        <source>%1 — не ИМЯ=ЗНАЧЕНИЕ</source>
        <translation>%1 is not NAME=VALUE</translation>
    </message>
    <message>
        <source>настройки %1 нет (см. show)</source>
        <translation>there is no setting %1 (see show)</translation>
    </message>
    <message>
        <source>; файл не изменён</source>
        <translation>; the file is unchanged</translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>--limit — число от 1 до %1: %2</source>
        <translation>--limit takes a number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>Хранится резервных копий на блок: </source>
        <translation>Backups kept per unit: </translation>
    </message>
    <message>
        <source>повреждённых строк журнала пропущено: </source>
        <translation>damaged log lines skipped: </translation>
    </message>
    <message>
        <source>IMEI — от 1 до 20 цифр: </source>
        <translation>an IMEI is 1 to 20 digits: </translation>
    </message>
    <message>
        <source>Отчёт для поддержки:
  report -o ФАЙЛ.zip [--config ФАЙЛ.720]
                            собрать в архив версию программы, журнал трассировки, последний
                            обмен с устройством и журнал работ (без данных конфигурации и
                            кодов ключей) и, с --config, конфигурацию со скрытыми номерами
                            телефонов, кодами ключей, паролем и кодом VALET
</source>
        <translation>Support report:
  report -o FILE.zip [--config FILE.720]
                            pack the program&apos;s version, the trace log, the latest
                            exchange with the unit and the job log (without configuration
                            data or key codes) and, with --config, the configuration with
                            phone numbers, key codes, password and VALET code hidden
</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation>Could not save the report &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation>Report saved: </translation>
    </message>
    <message>
        <source>успешно</source>
        <translation>done</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>; ни одно устройство не тронуто</source>
        <translation>; no unit was touched</translation>
    </message>
    <message>
        <source>нет ни одного порта (см. ports)</source>
        <translation>there is no port at all (see ports)</translation>
    </message>
    <message>
        <source>Ожидание устройств; Ctrl-C — завершить</source>
        <translation>Waiting for units; Ctrl-C ends</translation>
    </message>
    <message>
        <source>Устройств: %1, успешно: %2, с ошибкой: %3</source>
        <translation>Units: %1, done: %2, failed: %3</translation>
    </message>
    <message>
        <source>; файл не записан</source>
        <translation>; the file was not written</translation>
    </message>
    <message>
        <source>Файлы настроек (JSON):
  export ФАЙЛ -o ФАЙЛ.json  все настройки с их значениями, как их выводит show (пароль и
                            код VALET тоже), в JSON: {&quot;format&quot;: &quot;zelmar720-settings&quot;,
                            &quot;version&quot;: 1, &quot;settings&quot;: {&quot;ИМЯ&quot;: &quot;ЗНАЧЕНИЕ&quot;, ...}}; файл
                            доступен только владельцу
  import ФАЙЛ.json -o ФАЙЛ.720 [--base БАЗА]
                            заводская конфигурация (или файл БАЗА), в которую введены
                            названные в ФАЙЛ.json настройки, как это делает set; при
                            недопустимом значении ФАЙЛ не записывается; значения,
                            которые нельзя ввести (см. check), export не переносит
</source>
        <translation>Settings files (JSON):
  export FILE -o FILE.json  every setting with its value, as show prints them (password and
                            VALET code too), in JSON: {&quot;format&quot;: &quot;zelmar720-settings&quot;,
                            &quot;version&quot;: 1, &quot;settings&quot;: {&quot;NAME&quot;: &quot;VALUE&quot;, ...}}; the file
                            is readable by its owner only
  import FILE.json -o FILE.720 [--base BASE]
                            the factory configuration (or the file BASE) with the settings
                            named in FILE.json entered, as set does; with an invalid
                            value FILE is not written; values that cannot be entered
                            (see check) are not exported
</translation>
    </message>
    <message>
        <source>; исправьте их (check --fix, set)</source>
        <translation>; correct them (check --fix, set)</translation>
    </message>
    <message>
        <source>файл, из которого читают, не перезаписывается</source>
        <translation>the file being read is not overwritten</translation>
    </message>
    <message>
        <source>--slot — номер ключа от 1 до 10: &quot;%1&quot;</source>
        <translation>--slot is a key number from 1 to 10: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: export пишет файл настроек, его имя оканчивается на .json</source>
        <translation>&quot;%1&quot;: export writes a settings file, its name ends in .json</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: import пишет конфигурацию, её имя не оканчивается на .json</source>
        <translation>&quot;%1&quot;: import writes a configuration, its name does not end in .json</translation>
    </message>
    <message>
        <source>Много устройств сразу:
  provision --template ШАБЛОН [--values ТАБЛИЦА.csv]
            [--ports P1,P2,...|--all-ports|--watch] [--report ОТЧЁТ.csv] [--dry-run]
                            каждое подключённое устройство (все одновременно): опознать,
                            вычитать в резервную копию, записать шаблон со строкой таблицы
                            по IMEI (столбец IMEI, остальные — имена настроек, как у set),
                            прочитать обратно для сравнения, записать в журнал работ;
                            --watch — и те, что подключат позже, до Ctrl-C; --dry-run —
                            всё, кроме записи, с перечнем настроек, которые изменятся;
                            код выхода 0, только если все устройства успешно; ШАБЛОН —
                            файл, если такой есть, если в нём есть &quot;/&quot; или он оканчивается
                            на .720 или .json, иначе имя шаблона (см. templates)
</source>
        <translation>Many units at once:
  provision --template TEMPLATE [--values TABLE.csv]
            [--ports P1,P2,...|--all-ports|--watch] [--report REPORT.csv] [--dry-run]
                            every unit plugged in (all at the same time): identify it,
                            read it into a backup, write the template with the table row
                            for its IMEI (column IMEI, the others setting names, as set takes),
                            read back to compare, record it in the job log;
                            --watch: also those plugged in later, until Ctrl-C; --dry-run:
                            all but the write, listing the settings that would change;
                            exit code 0 only if every unit succeeded; TEMPLATE is a
                            file if one exists, if it holds &quot;/&quot; or ends in .720 or
                            .json, else the name of a template (see templates)
</translation>
    </message>
    <message>
        <source>Лист настроек для клиента и мастерской:
  sheet ФАЙЛ -o ФАЙЛ.pdf [--mask-phones] [--workshop НАЗВАНИЕ] [--technician ИМЯ]
                            PDF (A4) с настройками ФАЙЛА (.720 или .json), отличными от
                            заводских, занятыми ячейками ключей и телефонными номерами;
                            коды ключей, пароль и код VALET не выводятся; --mask-phones
                            скрывает номера, кроме двух последних цифр
</source>
        <translation>The settings sheet for the customer and the workshop:
  sheet FILE -o FILE.pdf [--mask-phones] [--workshop NAME] [--technician NAME]
                            a PDF (A4) of FILE&apos;s (.720 or .json) settings that differ
                            from the factory ones, the key slots in use and the phone
                            numbers; never a key code, the password or the VALET code;
                            --mask-phones hides the numbers but their last two digits
</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: sheet пишет PDF, его имя оканчивается на .pdf</source>
        <translation>&quot;%1&quot;: sheet writes a PDF, its name ends in .pdf</translation>
    </message>
    <message>
        <source>В устройстве изменится (значение в устройстве | значение в файле):</source>
        <translation>What changes on the unit (value in the unit | value in the file):</translation>
    </message>
    <message>
        <source>Команды с устройством (--port: имя из списка ports, постоянное имя адаптера или путь к
терминалу):
  ports                              последовательные порты: имя, путь и описание
                                     адаптера через табуляцию
  info --port P                      версия ПО, версия модема и IMEI
  read --port P -o ФАЙЛ [--verify]   вычитать конфигурацию в ФАЙЛ; файл пишется,
                                     только если чтение прошло целиком; с --verify
                                     конфигурация читается дважды и сравнивается
  diff --port P ФАЙЛ                 вычитать конфигурацию и вывести, чем она отличается
                                     от ФАЙЛА, как diff двух файлов (устройство первым);
                                     код выхода 0 — отличий нет, 3 — есть, 1 — ошибка
  write --port P ФАЙЛ [--no-verify]  записать конфигурацию из ФАЙЛА в устройство и
                                     прочитать обратно для сравнения (без сравнения
                                     с --no-verify)
  restore --port P [ФАЙЛ | --backup N]
                                     записать в устройство ФАЙЛ, по умолчанию последнюю
                                     резервную копию его конфигурации с любого рабочего
                                     места (см. backups) или копию номер N из общего
                                     хранилища записей
  firmware --port P ФАЙЛ.bin [--yes] обновить программное обеспечение устройства; прежде
                                     выводятся устройство и файл (размер, дата, SHA-256),
                                     и на терминале спрашивается &quot;y&quot; (не с --yes)
  register-key --port P --slot N     вывести код (12 шестнадцатеричных цифр) поднесённого
                                     брелока для ключа N (1..10); Ctrl-C отменяет
  check-engine --port P              определить холостые обороты двигателя
  calibrate --port P                 калибровка акселерометра в шести положениях
  --quiet                            без индикатора хода
Отладочные сообщения устройства выводятся в поток ошибок по мере прихода. Ctrl-C
отменяет команду; начатая проверка прошивки идёт до конца. Перед записью конфигурации
и обновлением прошивки конфигурация устройства сохраняется в резервную копию; каждая
работа с устройством записывается в журнал работ (см. backups, history).
</source>
        <translation>Commands on a unit (--port: a name from the ports list, the adapter&apos;s stable name or a
terminal path):
  ports                              serial ports: name, path and adapter description,
                                     separated by tabs
  info --port P                      firmware version, modem version and IMEI
  read --port P -o FILE [--verify]   read the configuration into FILE; the file is written
                                     only if the whole read succeeds; with --verify the
                                     configuration is read twice and compared
  diff --port P FILE                 read the configuration and print how it differs
                                     from FILE, as diff of two files does (the unit first);
                                     exit code 0: no differences, 3: differences, 1: error
  write --port P FILE [--no-verify]  write the configuration from FILE to the unit and
                                     read it back to compare (no comparing with
                                     --no-verify)
  restore --port P [FILE | --backup N]
                                     write FILE to the unit, by default the latest backup
                                     of its configuration from any workstation (see
                                     backups), or backup number N of the shared record
                                     store
  firmware --port P FILE.bin [--yes] update the unit&apos;s firmware; first the unit and the
                                     file (size, date, SHA-256) are printed, and on a
                                     terminal &quot;y&quot; is asked for (not with --yes)
  register-key --port P --slot N     print the code (12 hexadecimal digits) of the fob
                                     held to the reader, for key N (1..10); Ctrl-C cancels
  check-engine --port P              determine the engine&apos;s idle speed
  calibrate --port P                 calibrate the accelerometer in six positions
  --quiet                            no progress bar
The unit&apos;s debug messages go to the error stream as they arrive. Ctrl-C
cancels the command; a firmware check once started runs to its end. Before a configuration
is written or the firmware updated, the unit&apos;s configuration is kept as a backup; every
job on a unit goes into the job log (see backups, history).
</translation>
    </message>
    <message>
        <source>--backup — номер резервной копии (см. backups): &quot;%1&quot;</source>
        <translation>--backup takes a backup number (see backups): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>резервной копии номер %1 устройства с IMEI &quot;%2&quot; нет в общем хранилище записей</source>
        <translation>the shared record store holds no backup number %1 of the unit with IMEI &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--records: нужен URL общего хранилища записей</source>
        <translation>--records: the URL of the shared record store is missing</translation>
    </message>
    <message>
        <source>Резервные копии и журнал работ (в файлах этого компьютера или в общем хранилище
записей: --records URL или переменная ZELMAR720_RECORDS, например
postgresql://installer@db.example/records; пароль — в ~/.pgpass):
  backups [--imei N]        резервные копии конфигураций блоков, новые первыми: IMEI,
                            время, файл (в общем хранилище: #номер и рабочее место)
  backups --limit N         хранить не более N (1..100000) последних копий каждого блока,
                            для окна и командной строки; по умолчанию 50
  history [--imei N] [--json]
                            журнал работ с блоками: время, IMEI, версия прошивки, работа,
                            результат, сообщение, SHA-256 образа и что с ним стало
                            (прочитан, записан или отправлен без подтверждения), в общем
                            хранилище и рабочее место с пользователем; с --json
                            объект {&quot;records&quot;: [...], &quot;skipped&quot;: N} для программ
  records                   где хранятся записи и сколько их ждёт отправки
  records sync              отправить в общее хранилище записи, сохранённые здесь, пока
                            оно было недоступно (по порядку, каждую один раз)
  records import            отправить в общее хранилище журнал и резервные копии этого
                            компьютера (повторный импорт ничего не удваивает)
  templates                 шаблоны конфигураций, сохранённые окном, по имени: имя и время
                            записи через табуляцию; их имена принимает provision --template
</source>
        <translation>Backups and the job log (in this computer&apos;s files or in the shared record
store: --records URL or the variable ZELMAR720_RECORDS, e.g.
postgresql://installer@db.example/records; the password goes in ~/.pgpass):
  backups [--imei N]        the units&apos; configuration backups, newest first: IMEI,
                            time, file (in the shared store: #number and workstation)
  backups --limit N         keep at most N (1..100000) latest backups of each unit,
                            for the window and the command line; 50 by default
  history [--imei N] [--json]
                            the log of jobs on units: time, IMEI, firmware version, job,
                            result, message, SHA-256 of the image and what became of it
                            (read, written, or sent without confirmation), in the shared
                            store also the workstation and the user; with --json an
                            object {&quot;records&quot;: [...], &quot;skipped&quot;: N} for programs
  records                   where the records are kept and how many wait to be sent
  records sync              send to the shared store the records kept here while it
                            was away (in order, each once)
  records import            send this computer&apos;s job log and backups to the shared
                            store (importing again doubles nothing)
  templates                 the configuration templates the window saved, by name: name
                            and time written, tab-separated; provision --template takes them
</translation>
    </message>
    <message>
        <source>общее хранилище записей не выбрано: укажите --records URL или ZELMAR720_RECORDS</source>
        <translation>no shared record store is chosen: give --records URL or ZELMAR720_RECORDS</translation>
    </message>
    <message>
        <source>records: sync или import, а не %1</source>
        <translation>records: sync or import, not %1</translation>
    </message>
    <message>
        <source>Записи хранятся в файлах этого компьютера: %1</source>
        <translation>Records are kept in this computer&apos;s files: %1</translation>
    </message>
    <message>
        <source>Записи хранятся в общем хранилище %1; ждут отправки: %2</source>
        <translation>Records are kept in the shared store %1; waiting to be sent: %2</translation>
    </message>
    <message>
        <source>Отправлено записей: %1; ждут отправки: %2</source>
        <translation>Records sent: %1; waiting to be sent: %2</translation>
    </message>
    <message>
        <source>не отправлено записей, которые уже нельзя прочитать: %1</source>
        <translation>records not sent because they can no longer be read: %1</translation>
    </message>
    <message>
        <source>В общее хранилище отправлено записей журнала: %1, резервных копий: %2</source>
        <translation>Sent to the shared store: job log records: %1, backups: %2</translation>
    </message>
    <message>
        <source>не прочитано резервных копий: %1</source>
        <translation>backups that could not be read: %1</translation>
    </message>
    <message>
        <source>не принято общим хранилищем (нулевой байт в тексте): %1</source>
        <translation>not taken by the shared store (a zero byte in a text): %1</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Файл прошивки пуст</source>
        <translation>The firmware file is empty</translation>
    </message>
    <message>
        <source>Проверка чтения не пройдена</source>
        <translation>Read check failed</translation>
    </message>
    <message>
        <source>Проверка записи не пройдена</source>
        <translation>Write check failed</translation>
    </message>
    <message>
        <source>отличается %1 байт</source>
        <translation>bytes differing: %1</translation>
    </message>
    <message>
        <source>отличаются %1 байта</source>
        <translation>bytes differing: %1</translation>
    </message>
    <message>
        <source>отличаются %1 байт</source>
        <translation>bytes differing: %1</translation>
    </message>
    <message>
        <source>%1: с адреса %2 %3</source>
        <translation>%1: from address %2, %3</translation>
    </message>
    <message>
        <source>Команда выполнена успешно</source>
        <translation>Command completed</translation>
    </message>
    <message>
        <source>Команда не поддерживается</source>
        <translation>Command not supported</translation>
    </message>
    <message>
        <source>Устройство занято</source>
        <translation>The unit is busy</translation>
    </message>
    <message>
        <source>Ошибка выполнения команды</source>
        <translation>Command failed</translation>
    </message>
    <message>
        <source>Истекло время выполнения команды</source>
        <translation>Command timed out</translation>
    </message>
    <message>
        <source>Выполнение команды прервано</source>
        <translation>Command cancelled</translation>
    </message>
    <message>
        <source>Доступ к системе Zelmar под охраной ограничен из соображений безопасности.<byte value="xd"/>
Чтение и изменение настроек, а также обновление ПО<byte value="xd"/>
станет возможным после снятия системы с охраны.</source>
        <translation>Access to an armed Zelmar system is restricted for security.<byte value="xd"/>
Reading and changing the settings and updating the firmware<byte value="xd"/>
will be possible once the system is disarmed.</translation>
    </message>
    <message>
        <source>Ошибка определения оборотов двигателя.<byte value="xd"/>
Убедитесь, что вход тахометра подключен правильно, двигатель запущен и работает на холостых оборотах.</source>
        <translation>Could not determine the engine speed.<byte value="xd"/>
Make sure the tachometer input is connected correctly and the engine is running at idle.</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Проверка данных не пройдена</source>
        <translation>Data check failed</translation>
    </message>
    <message>
        <source>Канал связи занят</source>
        <translation>The connection is busy</translation>
    </message>
    <message>
        <source>Ошибка инициализации порта</source>
        <translation>Could not open the port</translation>
    </message>
    <message>
        <source>Нет связи с устройством: проверьте питание блока, кабель и выбранный порт</source>
        <translation>No connection to the unit: check its power, the cable and the chosen port</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Не удалось сохранить файл &quot;%1&quot;: %2</source>
        <translation>Could not save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation>Zelmar720 configurator</translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Конфигурация была изменена. Сохранить?</source>
        <translation>The configuration has changed. Save it?</translation>
    </message>
    <message>
        <source>Конфигурация &quot;%1&quot; была изменена. Сохранить?</source>
        <translation>The configuration &quot;%1&quot; has changed. Save it?</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является файлом конфигурации: в нём %2 байт вместо %3</source>
        <translation>The file &quot;%1&quot; is not a configuration file: it has %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является обычным файлом</source>
        <translation>The file &quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; слишком велик (больше 4 МиБ)</source>
        <translation>The file &quot;%1&quot; is too large (over 4 MiB)</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>канал (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>это %1, а сохранить можно только в обычный файл</source>
        <translation>this is %1, and only a regular file can be saved to</translation>
    </message>
    <message>
        <source>в папке &quot;%1&quot; не удалось создать временный файл: %2</source>
        <translation>no temporary file could be created in the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место старого: %2</source>
        <translation>the new file could not take the old one&apos;s place: %2</translation>
    </message>
    <message>
        <source>файл не открывается для записи: %2</source>
        <translation>the file cannot be opened for writing: %2</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>GPS-приемник выключен</source>
        <translation>The GPS receiver is off</translation>
    </message>
    <message>
        <source>SMS-команды выполняются без ответного сообщения</source>
        <translation>SMS commands are carried out without a reply</translation>
    </message>
    <message>
        <source>USSD-запрос баланса у оператора, например *111#: до 15 символов, цифры и знаки # , + *</source>
        <translation>The operator&apos;s USSD balance request, e.g. *111#: up to 15 characters, digits and # , + *</translation>
    </message>
    <message>
        <source>Баланс отправляется после заданного числа снятий с охраны</source>
        <translation>The balance is sent after the set number of disarmings</translation>
    </message>
    <message>
        <source>Баланс отправляется, когда он становится ниже уровня критичного баланса</source>
        <translation>The balance is sent when it falls below the critical level</translation>
    </message>
    <message>
        <source>Баланс, ниже которого отправляется извещение, 0–99 грн</source>
        <translation>The balance below which a notice is sent, 0–99 UAH</translation>
    </message>
    <message>
        <source>В ответ на звонок отправляется SMS о состоянии системы</source>
        <translation>A call is answered with an SMS on the system&apos;s status</translation>
    </message>
    <message>
        <source>Включает контроль; пока он выключен, пороги и время сработки не используются</source>
        <translation>Switches monitoring on; while it is off, the thresholds and trigger time are not used</translation>
    </message>
    <message>
        <source>Внешние датчики остаются под питанием и после снятия с охраны</source>
        <translation>The external sensors stay powered after disarming too</translation>
    </message>
    <message>
        <source>Время от команды постановки до взятия под охрану, чтобы покинуть автомобиль, 1–255 с</source>
        <translation>Time from the arming command until armed, to leave the car, 1–255 s</translation>
    </message>
    <message>
        <source>Время отсутствия GSM-сети, после которого фиксируется событие «Сигнал GSM сети: Падение», 10–255 с</source>
        <translation>How long the GSM network may be missing before the event «GSM signal: Lost» is recorded, 10–255 s</translation>
    </message>
    <message>
        <source>Время сработки входа: новое состояние должно продержаться на входе не меньше этого времени, чтобы быть принятым (защита от дребезга контактов и помех), 0,1–25,5 с</source>
        <translation>Input trigger time: a new state must last at least this long on the input to be taken (against contact bounce and noise), 0.1–25.5 s</translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы запуск или остановка двигателя были зафиксированы, 0,1–25,5 с</source>
        <translation>How long the voltage must stay past the threshold for an engine start or stop to be recorded, 0.1–25.5 s</translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы событие было зафиксировано, 0,1–25,5 с</source>
        <translation>How long the voltage must stay past the threshold for the event to be recorded, 0.1–25.5 s</translation>
    </message>
    <message>
        <source>Время, на которое включается аудиопорт для прослушивания салона, с</source>
        <translation>How long the audio port is switched on to listen to the cabin, s</translation>
    </message>
    <message>
        <source>Все попытки для одного номера, затем переход к следующему номеру</source>
        <translation>All attempts for one number, then on to the next number</translation>
    </message>
    <message>
        <source>Вход отключен. Изменения состояния входа не обрабатываются</source>
        <translation>The input is off. Changes of its state are ignored</translation>
    </message>
    <message>
        <source>Вход охраняется всегда, в том числе после снятия с охраны: нарушение сразу вызывает тревогу</source>
        <translation>The input is always guarded, after disarming too: triggering it raises the alarm at once</translation>
    </message>
    <message>
        <source>Вход подключается к линии зажигания: пока зажигание включено, постановка под охрану запрещена</source>
        <translation>The input is wired to the ignition line: while the ignition is on, arming is not allowed</translation>
    </message>
    <message>
        <source>Вход управляет охраной уровнем сигнала: пока вход в сработке, система под охраной; при восстановлении входа охрана снимается</source>
        <translation>The input arms by signal level: while it is triggered the system is armed; when it is restored the system is disarmed</translation>
    </message>
    <message>
        <source>Вызывает ли нарушение входа тревогу или только извещение о событии</source>
        <translation>Whether triggering the input raises the alarm or only notifies of the event</translation>
    </message>
    <message>
        <source>Выход срабатывает сразу, если скорость не выше безопасной (страница GPS); иначе ждет, пока скорость снизится до нее</source>
        <translation>The output acts at once if the speed is not above the safe speed (GPS page); otherwise it waits until the speed drops to it</translation>
    </message>
    <message>
        <source>Градусы без знака с буквой полушария (N/S, E/W)</source>
        <translation>Degrees without sign, with the hemisphere letter (N/S, E/W)</translation>
    </message>
    <message>
        <source>Громкость динамика аудиопорта, 0–15</source>
        <translation>Audio port speaker volume, 0–15</translation>
    </message>
    <message>
        <source>Двигатель блокируется, пока в салоне не обнаружена RFID-метка владельца</source>
        <translation>The engine is immobilized until the owner&apos;s RFID tag is found in the cabin</translation>
    </message>
    <message>
        <source>Действие выхода выполняется каждый раз, когда обнаружено движение автомобиля</source>
        <translation>The output action is carried out each time the car is found moving</translation>
    </message>
    <message>
        <source>Действие выхода выполняется только после начала движения автомобиля, один раз на событие</source>
        <translation>The output action is carried out only after the car moves off, once per event</translation>
    </message>
    <message>
        <source>Действие выхода по событию: нет, включение, выключение, импульс или серия импульсов. Нажатие переключает действие</source>
        <translation>The output&apos;s action on the event: none, on, off, a pulse or a pulse series. A click switches the action</translation>
    </message>
    <message>
        <source>Действие системы при звонке с этого номера</source>
        <translation>What the system does on a call from this number</translation>
    </message>
    <message>
        <source>Десятичные градусы со знаком: южная широта и западная долгота отрицательны</source>
        <translation>Signed decimal degrees: south latitude and west longitude are negative</translation>
    </message>
    <message>
        <source>Длительность импульса, в течение которого выход включен, с</source>
        <translation>The length of the pulse during which the output is on, s</translation>
    </message>
    <message>
        <source>Для выхода — время от события до начала действия; для входа в режимах с задержкой — время от нарушения входа до тревоги, с</source>
        <translation>For an output, the time from the event to the action; for an input in delayed modes, the time from triggering to the alarm, s</translation>
    </message>
    <message>
        <source>Если после снятия с охраны автомобиль не открывали в течение времени перепостановки, система снова становится под охрану</source>
        <translation>If the car is not opened within the re-arming time after disarming, the system arms again</translation>
    </message>
    <message>
        <source>Запрашивать ли пароль при удаленном доступе</source>
        <translation>Whether to ask for the password on remote access</translation>
    </message>
    <message>
        <source>Звонок с этого номера сбрасывается без действий</source>
        <translation>A call from this number is hung up without action</translation>
    </message>
    <message>
        <source>Звонок с этого номера ставит систему под охрану или снимает с охраны</source>
        <translation>A call from this number arms or disarms the system</translation>
    </message>
    <message>
        <source>Извещение о событии на этот номер не отправляется</source>
        <translation>No notice of the event is sent to this number</translation>
    </message>
    <message>
        <source>Импульс на входе снимает систему с охраны</source>
        <translation>A pulse on the input disarms the system</translation>
    </message>
    <message>
        <source>Импульс на входе ставит систему под охрану</source>
        <translation>A pulse on the input arms the system</translation>
    </message>
    <message>
        <source>Каждый импульс на входе поочередно ставит систему под охрану и снимает с охраны</source>
        <translation>Each pulse on the input arms and disarms the system in turn</translation>
    </message>
    <message>
        <source>Как работает GPS-приемник: выключен, спящий, импульсный или непрерывный</source>
        <translation>How the GPS receiver works: off, sleep, pulsed or continuous</translation>
    </message>
    <message>
        <source>Какое изменение сигнала на входе считается сработкой: фронт или срез</source>
        <translation>Which change of the input signal counts as a trigger: rising or falling edge</translation>
    </message>
    <message>
        <source>Когда отправлять SMS о балансе SIM-карты: периодически или при снижении ниже порога</source>
        <translation>When to send an SMS on the SIM card&apos;s balance: periodically or when it falls below the threshold</translation>
    </message>
    <message>
        <source>Код ключа — 12 шестнадцатеричных цифр; нулевой код означает, что ключ не задан</source>
        <translation>The key code is 12 hexadecimal digits; a zero code means no key is set</translation>
    </message>
    <message>
        <source>Код перехода в сервисный режим «Валет», до 15 цифр</source>
        <translation>The code to enter the «Valet» service mode, up to 15 digits</translation>
    </message>
    <message>
        <source>Код показан открытым текстом; нажмите, чтобы скрыть его</source>
        <translation>The code is shown in plain text; click to hide it</translation>
    </message>
    <message>
        <source>Код скрыт; нажмите, чтобы показать его</source>
        <translation>The code is hidden; click to show it</translation>
    </message>
    <message>
        <source>Код электронного ключа владельца: записывается кнопкой регистрации, удаляется кнопкой удаления</source>
        <translation>The owner&apos;s electronic key code: written by the Register button, removed by the Delete button</translation>
    </message>
    <message>
        <source>Количество импульсов в серии</source>
        <translation>Pulses in the series</translation>
    </message>
    <message>
        <source>Команды выполняются без пароля</source>
        <translation>Commands are carried out without a password</translation>
    </message>
    <message>
        <source>Контроль бортового напряжения автомобиля: при падении ниже порога неисправности формируется событие «Бортовое напряжение: Падение»</source>
        <translation>Monitors the car&apos;s vehicle voltage: when it falls below the fault threshold, the event «Vehicle voltage: Low» is raised</translation>
    </message>
    <message>
        <source>Контроль включен</source>
        <translation>Monitoring on</translation>
    </message>
    <message>
        <source>Контроль выключен</source>
        <translation>Monitoring off</translation>
    </message>
    <message>
        <source>Контроль напряжения резервной батареи: при падении ниже порога неисправности формируется событие «Резервная батарея: Падение»</source>
        <translation>Monitors the backup battery&apos;s voltage: when it falls below the fault threshold, the event «Backup battery: Low» is raised</translation>
    </message>
    <message>
        <source>На звонок включается аудиопорт: можно прослушать салон через микрофон</source>
        <translation>A call switches the audio port on: the cabin can be heard through the microphone</translation>
    </message>
    <message>
        <source>На каждую SMS-команду отправляется сообщение о состоянии системы</source>
        <translation>Each SMS command is answered with a status message</translation>
    </message>
    <message>
        <source>Наибольшее время работы аудиопорта за одно включение, 40–65535 с</source>
        <translation>The longest the audio port works per switch-on, 40–65535 s</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, выше которого двигатель считается запущенным (работает генератор), 9,0–25,0 В</source>
        <translation>The vehicle voltage above which the engine counts as running (the alternator charges), 9.0–25.0 V</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, ниже которого двигатель считается остановленным, 9,0–25,0 В</source>
        <translation>The vehicle voltage below which the engine counts as stopped, 9.0–25.0 V</translation>
    </message>
    <message>
        <source>Напряжение, выше которого после падения фиксируется восстановление, 9,0–25,0 В. Задается выше порога неисправности</source>
        <translation>The voltage above which a recovery is recorded after a drop, 9.0–25.0 V. Set it above the fault threshold</translation>
    </message>
    <message>
        <source>Напряжение, ниже которого фиксируется падение (неисправность), 9,0–25,0 В</source>
        <translation>The voltage below which a drop (fault) is recorded, 9.0–25.0 V</translation>
    </message>
    <message>
        <source>Нарушение входа не вызывает тревогу: по событию выполняются только назначенные извещения и действия выходов</source>
        <translation>Triggering the input raises no alarm: only the notices and output actions set for the event are carried out</translation>
    </message>
    <message>
        <source>Нарушение входа под охраной вызывает тревогу</source>
        <translation>Triggering the input while armed raises the alarm</translation>
    </message>
    <message>
        <source>Нарушение входа под охраной сразу вызывает тревогу, без задержки на вход</source>
        <translation>Triggering the input while armed raises the alarm at once, with no entry delay</translation>
    </message>
    <message>
        <source>Номер телефона из списка на странице «Системные»; щелчок по ячейке переключает способ извещения: нет, SMS, тональные сигналы, голос</source>
        <translation>A phone number from the list on the «System» page; a click on a cell switches the notice: none, SMS, tones, voice</translation>
    </message>
    <message>
        <source>Номера для извещений и удаленного доступа, в международном формате (+380…), до 15 символов</source>
        <translation>Numbers for notices and remote access, in international format (+380…), up to 15 characters</translation>
    </message>
    <message>
        <source>Номера обрабатываются по порядку: каждому отправляются его SMS и выполняется звонок</source>
        <translation>Numbers are served in order: each gets its SMS and a call</translation>
    </message>
    <message>
        <source>Отправлять ли в ответ на SMS-команду сообщение о состоянии системы</source>
        <translation>Whether to answer an SMS command with a status message</translation>
    </message>
    <message>
        <source>Отправлять на этот номер сообщения о балансе SIM-карты</source>
        <translation>Send messages on the SIM card&apos;s balance to this number</translation>
    </message>
    <message>
        <source>Пароль используется для удаленного доступа: состоит из 4х цифр</source>
        <translation>The password is for remote access: 4 digits</translation>
    </message>
    <message>
        <source>Пауза между импульсами серии, с</source>
        <translation>Pause between the pulses of a series, s</translation>
    </message>
    <message>
        <source>Перед выполнением команды запрашивается пароль</source>
        <translation>The password is asked for before a command is carried out</translation>
    </message>
    <message>
        <source>По событию выполняется звонок с тональными сигналами</source>
        <translation>The event brings a call with tones</translation>
    </message>
    <message>
        <source>По событию отправляется SMS</source>
        <translation>The event sends an SMS</translation>
    </message>
    <message>
        <source>Подогрев SIM-карты при отрицательных температурах: половинная мощность ниже первого порога, полная — ниже второго</source>
        <translation>SIM card heating below zero: half power below the first threshold, full power below the second</translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует предупреждение (для датчика наклона — угол в градусах). Чем меньше порог, тем выше чувствительность</source>
        <translation>The threshold above which the sensor gives a warning (for the tilt sensor, an angle in degrees). The lower the threshold, the higher the sensitivity</translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует тревогу. Не может быть ниже порога предупреждения</source>
        <translation>The threshold above which the sensor gives an alarm. It cannot be below the warning threshold</translation>
    </message>
    <message>
        <source>Порядок извещений: сначала все SMS, затем звонки, или по номерам подряд</source>
        <translation>Notice order: all SMS first, then the calls, or number by number</translation>
    </message>
    <message>
        <source>Порядок повторных попыток, когда звонок или SMS не прошли</source>
        <translation>The order of retries when a call or an SMS fails</translation>
    </message>
    <message>
        <source>После каждой неудачной попытки переход к следующему номеру; номера перебираются по кругу</source>
        <translation>After each failed attempt, on to the next number; the numbers are tried in a circle</translation>
    </message>
    <message>
        <source>После снятия с охраны питание внешних датчиков отключается</source>
        <translation>After disarming, the external sensors&apos; power is switched off</translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «+», при низком давлении или остановленном двигателе «-»</source>
        <translation>At normal pressure the sensor line is «+», at low pressure or with the engine stopped «-»</translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «-», при низком давлении или остановленном двигателе «+»</source>
        <translation>At normal pressure the sensor line is «-», at low pressure or with the engine stopped «+»</translation>
    </message>
    <message>
        <source>Приемник включен постоянно: координаты всегда свежие, потребление наибольшее</source>
        <translation>The receiver is always on: positions are always fresh, consumption is the highest</translation>
    </message>
    <message>
        <source>Приемник выключен и включается только по событиям: наименьшее потребление, но определение координат занимает время</source>
        <translation>The receiver is off and wakes on events only: the lowest consumption, but getting a position takes time</translation>
    </message>
    <message>
        <source>Приемник периодически включается для определения координат</source>
        <translation>The receiver switches on from time to time to get a position</translation>
    </message>
    <message>
        <source>Разрешить звонки и SMS, когда SIM-карта находится в роуминге (связь может стоить дороже)</source>
        <translation>Allow calls and SMS while the SIM card is roaming (it may cost more)</translation>
    </message>
    <message>
        <source>Разрешить управление системой SMS-командами с этого номера</source>
        <translation>Allow control of the system by SMS commands from this number</translation>
    </message>
    <message>
        <source>Разрешить управление системой тональными (DTMF) командами при звонке с этого номера</source>
        <translation>Allow control of the system by tone (DTMF) commands on a call from this number</translation>
    </message>
    <message>
        <source>Режим работы входа</source>
        <translation>The input&apos;s mode</translation>
    </message>
    <message>
        <source>С каких номеров разрешено управлять системой по телефону</source>
        <translation>Which numbers may control the system by phone</translation>
    </message>
    <message>
        <source>Секретный код, только цифры</source>
        <translation>Secret code, digits only</translation>
    </message>
    <message>
        <source>Сигнал на линии датчика давления масла, означающий низкое давление или остановленный двигатель</source>
        <translation>The signal on the oil pressure sensor line that means low pressure or a stopped engine</translation>
    </message>
    <message>
        <source>Система отвечает на звонок, команды подаются кнопками телефона (DTMF); DTMF доступ для номера включается</source>
        <translation>The system answers the call, commands are given with the phone&apos;s keys (DTMF); DTMF access for the number is switched on</translation>
    </message>
    <message>
        <source>Система сама становится под охрану по истечении времени пассивной постановки, без команды владельца</source>
        <translation>The system arms by itself once the passive arming time is over, without the owner&apos;s command</translation>
    </message>
    <message>
        <source>Сколько раз система извещает об одном и том же событии за период охраны, 1–255</source>
        <translation>How many times the system reports the same event while armed, 1–255</translation>
    </message>
    <message>
        <source>Сколько раз система повторяет отправку SMS при неудаче, 1–20</source>
        <translation>How many times the system retries a failed SMS, 1–20</translation>
    </message>
    <message>
        <source>Сколько раз система пытается дозвониться на номер, если звонок не принят, 1–20</source>
        <translation>How many times the system calls a number that does not answer, 1–20</translation>
    </message>
    <message>
        <source>Сначала отправляются все SMS-извещения, затем выполняются звонки</source>
        <translation>All SMS notices are sent first, then the calls are made</translation>
    </message>
    <message>
        <source>Событие системы; в строке задаются действия выходов, способы извещения или текст SMS для этого события</source>
        <translation>A system event; its row sets the output actions, the notices or the SMS text for it</translation>
    </message>
    <message>
        <source>Событие, для которого задается текст SMS-извещения</source>
        <translation>The event whose SMS notice text is set</translation>
    </message>
    <message>
        <source>Сообщения о балансе на этот номер не отправляются</source>
        <translation>No balance messages are sent to this number</translation>
    </message>
    <message>
        <source>Сообщения о балансе отправляются на этот номер</source>
        <translation>Balance messages are sent to this number</translation>
    </message>
    <message>
        <source>Сработка входа переводит систему в сервисный режим «Валет», в котором охранные функции отключены</source>
        <translation>Triggering the input puts the system into the «Valet» service mode, with the security functions off</translation>
    </message>
    <message>
        <source>Сработка по срезу: вход нарушается при замыкании на «массу» (переход с высокого уровня на низкий)</source>
        <translation>Falling edge: the input triggers when shorted to ground (high to low)</translation>
    </message>
    <message>
        <source>Сработка по фронту: вход нарушается при появлении на нем «+» (переход с низкого уровня на высокий)</source>
        <translation>Rising edge: the input triggers when «+» appears on it (low to high)</translation>
    </message>
    <message>
        <source>Текст SMS-извещения о событии, не более 64 символов; символы, которых нет в кодировке Windows-1251, заменяются</source>
        <translation>The text of the event&apos;s SMS notice, at most 64 characters; characters missing from Windows-1251 are replaced</translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера запрещено</source>
        <translation>DTMF control from this number is not allowed</translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера разрешено</source>
        <translation>DTMF control from this number is allowed</translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера запрещено</source>
        <translation>SMS control from this number is not allowed</translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера разрешено</source>
        <translation>SMS control from this number is allowed</translation>
    </message>
    <message>
        <source>Управление разрешено с любого номера телефона</source>
        <translation>Control is allowed from any phone number</translation>
    </message>
    <message>
        <source>Управление разрешено только с восьми зарегистрированных номеров; права каждого номера задаются в таблице</source>
        <translation>Control is allowed from the eight registered numbers only; each number&apos;s rights are set in the table</translation>
    </message>
    <message>
        <source>Формат координат в SMS о состоянии системы</source>
        <translation>The coordinate format in status SMS</translation>
    </message>
    <message>
        <source>Через сколько секунд после постановки под охрану начинают контролироваться двухзонные датчики удара и объема, 15–255 с</source>
        <translation>How many seconds after arming the dual-zone shock and volume sensors start being monitored, 15–255 s</translation>
    </message>
    <message>
        <source>Через сколько снятий с охраны отправлять баланс, 0–99</source>
        <translation>After how many disarmings to send the balance, 0–99</translation>
    </message>
    <message>
        <source>Чувствительность микрофона аудиопорта, 0–15</source>
        <translation>Audio port microphone sensitivity, 0–15</translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Конфигурация успешно вычитана</source>
        <translation>Configuration read</translation>
    </message>
    <message>
        <source>Конфигурация успешно записана</source>
        <translation>Configuration written</translation>
    </message>
    <message>
        <source>Изменится настроек: %1</source>
        <translation>Settings to change: %1</translation>
    </message>
    <message>
        <source>Проверка успешно завершена</source>
        <translation>Check complete</translation>
    </message>
    <message>
        <source>Калибровка успешно завершена.
Значения сохранены в энергонезависимой памяти системы.</source>
        <translation>Calibration complete.
The values are saved in the system&apos;s non-volatile memory.</translation>
    </message>
    <message>
        <source>Канал связи более недоступен</source>
        <translation>The connection to the unit is lost</translation>
    </message>
    <message>
        <source>Конфигурация не записана: некоторые значения выходят за допустимые границы. Откройте или вычитайте конфигурацию заново.</source>
        <translation>The configuration was not written: some values are out of range. Open or read the configuration again.</translation>
    </message>
    <message>
        <source>Резервная копия устройства с IMEI %1 не записана: подключено устройство с IMEI %2</source>
        <translation>The backup of the unit with IMEI %1 was not written: the unit connected has IMEI %2</translation>
    </message>
    <message>
        <source>файл прошивки (%1 байт) больше области прошивки устройства (%2 байт)</source>
        <translation>the firmware file (%1 bytes) is larger than the unit&apos;s firmware area (%2 bytes)</translation>
    </message>
    <message>
        <source>Проверка контрольной суммы продолжается: прошивка уже записана, и устройство проверяет её до конца; дождитесь результата</source>
        <translation>The checksum is still being verified: the firmware is written and the unit checks it to the end; wait for the result</translation>
    </message>
    <message>
        <source>Проверка чтения</source>
        <translation>Verifying the read</translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation>Verifying the write</translation>
    </message>
    <message>
        <source>Выполняется проверка контрольной суммы...</source>
        <translation>Verifying the checksum...</translation>
    </message>
    <message>
        <source>Поднесите брелок к считывателю</source>
        <translation>Hold the fob to the reader</translation>
    </message>
    <message>
        <source>Программное обеспечение успешно обновлено (файл %1)</source>
        <translation>Firmware updated (file %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — не обычный файл: прошивка берётся только из файла</source>
        <translation>&quot;%1&quot; is not a regular file: firmware is taken only from a file</translation>
    </message>
    <message>
        <source>Файл прошивки &quot;%1&quot; пуст</source>
        <translation>The firmware file &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл прошивки &quot;%1&quot;: %2</source>
        <translation>Could not read the firmware file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Обновление прошивки не завершено: устройство может остаться без рабочей прошивки, пока она не будет записана снова.
Конфигурация устройства сохранена: %1
Не отключайте питание устройства и выполните обновление ещё раз.</source>
        <translation>The firmware update did not finish: the unit may be left without working firmware until it is written again.
The unit&apos;s configuration is kept: %1
Keep the unit powered and run the update again.</translation>
    </message>
    <message>
        <source>Устройство: IMEI %1, прошивка %2</source>
        <translation>Unit: IMEI %1, firmware %2</translation>
    </message>
    <message>
        <source>Файл: %1, %2 байт, изменён %3</source>
        <translation>File: %1, %2 bytes, modified %3</translation>
    </message>
    <message>
        <source>SHA-256: %1…</source>
        <translation>SHA-256: %1…</translation>
    </message>
    <message>
        <source>Область прошивки устройства: %1 байт</source>
        <translation>The unit&apos;s firmware area: %1 bytes</translation>
    </message>
    <message>
        <source>Этот файл уже записывался в это устройство: %1</source>
        <translation>This file was written to this unit before: %1</translation>
    </message>
    <message>
        <source>Этот файл в это устройство ещё не записывался</source>
        <translation>This file has not been written to this unit before</translation>
    </message>
    <message>
        <source>Не отключайте устройство и не выключайте его питание, пока идёт обновление.</source>
        <translation>Do not disconnect the unit or switch its power off while the update runs.</translation>
    </message>
    <message>
        <source>Обновить прошивку?</source>
        <translation>Update the firmware?</translation>
    </message>
    <message>
        <source>Записывать нечего: устройство уже хранит эту конфигурацию</source>
        <translation>Nothing to write: the unit already holds this configuration</translation>
    </message>
    <message>
        <source>Настройки не отличаются, но отличаются байты</source>
        <translation>No setting differs, but bytes do</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Ключ %1 зарегистрирован</source>
        <translation>Key %1 registered</translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Порт готов к работе</source>
        <translation>The port is ready</translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет.</source>
        <translation>The system has no serial ports.</translation>
    </message>
    <message>
        <source>%1 — не последовательный порт.</source>
        <translation>%1 is not a serial port.</translation>
    </message>
    <message>
        <source>Если брайлевский дисплей не нужен: sudo apt remove brltty; иначе отключите его правило: sudo ln -s /dev/null /etc/udev/rules.d/%1 — и подключите адаптер заново.</source>
        <translation>If no braille display is used: sudo apt remove brltty; otherwise switch its rule off: sudo ln -s /dev/null /etc/udev/rules.d/%1 — and plug the adapter in again.</translation>
    </message>
    <message>
        <source>Устройства %1 нет.</source>
        <translation>There is no device %1.</translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет: проверьте, что адаптер подключён (его видно в выводе lsusb).</source>
        <translation>The system has no serial ports: check that the adapter is plugged in (lsusb lists it).</translation>
    </message>
    <message>
        <source>Последовательные порты в системе: %1.</source>
        <translation>Serial ports in the system: %1.</translation>
    </message>
    <message>
        <source>Адаптер %1 подключён, но порта у него нет: его забирает brltty (программа для брайлевских дисплеев).</source>
        <translation>The adapter %1 is plugged in but has no port: brltty (a program for braille displays) takes it.</translation>
    </message>
    <message>
        <source>Нет прав на чтение и запись %1: группа устройства — %2, права %3.</source>
        <translation>No permission to read and write %1: the device&apos;s group is %2, its mode %3.</translation>
    </message>
    <message>
        <source>Группе устройства оно недоступно, вступление в неё не поможет: доступ может дать администратор (правилом udev с GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;).</source>
        <translation>The device&apos;s group has no access either, so joining it will not help: an administrator can grant access (with a udev rule with GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;).</translation>
    </message>
    <message>
        <source>Вы уже в группе %1 (она записана в /etc/group), но текущий сеанс начат раньше: нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation>You are in the group %1 already (/etc/group lists it), but this session began earlier: log out and log in again.</translation>
    </message>
    <message>
        <source>Добавьте себя в группу %1: sudo usermod -aG %1 %2 — после этого нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation>Add yourself to the group %1: sudo usermod -aG %1 %2 — then log out and log in again.</translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Порт занят другой программой: %1. Закройте её (или завершите: kill %2).</source>
        <translation>Another program holds the port: %1. Close it (or end it: kill %2).</translation>
    </message>
    <message>
        <source>Открытые файлы процессов других пользователей (%1) не видны; если порт всё же занят, узнать кем: sudo fuser -v %2</source>
        <translation>Open files of other users&apos; processes (%1) are hidden; if the port is still taken, find out by whom: sudo fuser -v %2</translation>
    </message>
    <message>
        <source>Запущен ModemManager: он принимает адаптер за модем, в первые секунды после подключения занимает порт и шлёт в него свои команды. Установите правило udev программы (оно велит ModemManager не трогать адаптер, ID_MM_DEVICE_IGNORE) и подключите адаптер заново, или остановите службу: sudo systemctl stop ModemManager</source>
        <translation>ModemManager is running: it takes the adapter for a modem, holds the port for the first seconds after plugging in and sends its own commands to it. Install the program&apos;s udev rule (it tells ModemManager to leave the adapter alone, ID_MM_DEVICE_IGNORE) and plug the adapter in again, or stop the service: sudo systemctl stop ModemManager</translation>
    </message>
    <message>
        <source>Установлен brltty (программа для брайлевских дисплеев): его правило udev забирает адаптеры %1, и порт пропадает через несколько секунд после подключения.</source>
        <translation>brltty (a program for braille displays) is installed: its udev rule takes %1 adapters, and the port disappears a few seconds after plugging in.</translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) была %1 мс — установлена 1 мс.</source>
        <translation>The adapter&apos;s latency (latency_timer) was %1 ms — set to 1 ms.</translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) — %1 мс: ответы блока приходят с опозданием. Установить 1 мс: echo 1 | sudo tee %2 — правило udev программы делает это само при следующем подключении адаптера.</source>
        <translation>The adapter&apos;s latency (latency_timer) is %1 ms: the unit&apos;s answers arrive late. To set 1 ms: echo 1 | sudo tee %2 — the program&apos;s udev rule does this itself when the adapter is next plugged in.</translation>
    </message>
    <message>
        <source>Постоянное имя адаптера: %1 — оно не меняется при переподключении; указывайте его вместо %2 (zelmar720-cli … --port %1).</source>
        <translation>The adapter&apos;s stable name: %1 — it does not change when plugged in again; use it instead of %2 (zelmar720-cli … --port %1).</translation>
    </message>
    <message>
        <source>порт не работает на скорости %1 бит/с (драйвер оставил %2 бит/с)</source>
        <translation>the port does not work at %1 bit/s (the driver kept %2 bit/s)</translation>
    </message>
    <message>
        <source>нет такого устройства (%1)</source>
        <translation>no such device (%1)</translation>
    </message>
    <message>
        <source>нет прав на доступ к %1</source>
        <translation>no permission to access %1</translation>
    </message>
    <message>
        <source>нет прав на доступ к %1; добавьте пользователя в группу %2 (sudo usermod -aG %2 $USER) и войдите в систему заново</source>
        <translation>no permission to access %1; add the user to the group %2 (sudo usermod -aG %2 $USER) and log in again</translation>
    </message>
    <message>
        <source>порт занят другой программой</source>
        <translation>another program holds the port</translation>
    </message>
    <message>
        <source>порт занят другой программой: %1</source>
        <translation>another program holds the port: %1</translation>
    </message>
    <message>
        <source>%1 — не последовательный порт</source>
        <translation>%1 is not a serial port</translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <source>строка %1: кавычка не закрыта</source>
        <translation>line %1: a quote is not closed</translation>
    </message>
    <message>
        <source>таблица не в UTF-8 (байт %1)</source>
        <translation>the table is not UTF-8 (byte %1)</translation>
    </message>
    <message>
        <source>таблица пуста</source>
        <translation>the table is empty</translation>
    </message>
    <message>
        <source>строка 1: нет столбца IMEI</source>
        <translation>line 1: no IMEI column</translation>
    </message>
    <message>
        <source>строка 1, столбец %1: </source>
        <translation>line 1, column %1: </translation>
    </message>
    <message>
        <source>нет имени</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>столбец «%1» повторяется</source>
        <translation>the column «%1» is repeated</translation>
    </message>
    <message>
        <source>настройки «%1» нет (см. show)</source>
        <translation>there is no setting «%1» (see show)</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>%1 полей вместо %2</source>
        <translation>%1 fields instead of %2</translation>
    </message>
    <message>
        <source>IMEI не указан</source>
        <translation>no IMEI given</translation>
    </message>
    <message>
        <source>IMEI «%1» не из цифр</source>
        <translation>the IMEI «%1» is not all digits</translation>
    </message>
    <message>
        <source>IMEI %1 уже был в строке %2</source>
        <translation>the IMEI %1 was in line %2 already</translation>
    </message>
    <message>
        <source>IMEI %1 нет в таблице</source>
        <translation>the IMEI %1 is not in the table</translation>
    </message>
    <message>
        <source>; устройство не изменено</source>
        <translation>; the unit is unchanged</translation>
    </message>
    <message>
        <source>непредвиденная ошибка</source>
        <translation>unexpected error</translation>
    </message>
    <message>
        <source>%1: значение из таблицы не принято (в журнал оно не пишется); устройство не изменено</source>
        <translation>%1: the table&apos;s value was refused (it is not written to the log); the unit is unchanged</translation>
    </message>
    <message>
        <source>Конфигурация записана, но не проверена: %1</source>
        <translation>Configuration written but not verified: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>резервная копия конфигурации устройства (IMEI &quot;%1&quot;) не сохранена, запись отменена: %2</source>
        <translation>the backup of the unit&apos;s configuration (IMEI &quot;%1&quot;) was not saved, the write is cancelled: %2</translation>
    </message>
    <message>
        <source>чтение</source>
        <translation>read</translation>
    </message>
    <message>
        <source>запись</source>
        <translation>write</translation>
    </message>
    <message>
        <source>прошивка</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>проверка двигателя</source>
        <translation>engine check</translation>
    </message>
    <message>
        <source>калибровка</source>
        <translation>calibration</translation>
    </message>
    <message>
        <source>успешно</source>
        <translation>done</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>%1 (прочитан из устройства)</source>
        <translation>%1 (read from the unit)</translation>
    </message>
    <message>
        <source>%1 (записан, устройство подтвердило)</source>
        <translation>%1 (written, confirmed by the unit)</translation>
    </message>
    <message>
        <source>%1 (отправлен, устройство приём не подтвердило)</source>
        <translation>%1 (sent, the unit did not confirm receiving it)</translation>
    </message>
    <message>
        <source>Имя шаблона не задано</source>
        <translation>No template name given</translation>
    </message>
    <message>
        <source>Имя шаблона не является текстом UTF-8</source>
        <translation>The template name is not UTF-8 text</translation>
    </message>
    <message>
        <source>Имя шаблона не может начинаться с точки</source>
        <translation>A template name cannot begin with a dot</translation>
    </message>
    <message>
        <source>Имя шаблона не может содержать &quot;/&quot;</source>
        <translation>A template name cannot contain &quot;/&quot;</translation>
    </message>
    <message>
        <source>Имя шаблона содержит управляющий символ</source>
        <translation>The template name contains a control character</translation>
    </message>
    <message>
        <source>Имя шаблона длиннее %1 символов</source>
        <translation>The template name is longer than %1 characters</translation>
    </message>
    <message>
        <source>Имя шаблона не может оканчиваться на .720 или .json</source>
        <translation>A template name cannot end in .720 or .json</translation>
    </message>
    <message>
        <source>Шаблона &quot;%1&quot; нет: шаблонов ещё нет</source>
        <translation>There is no template &quot;%1&quot;: there are no templates yet</translation>
    </message>
    <message>
        <source>Шаблона &quot;%1&quot; нет; есть шаблоны: %2</source>
        <translation>There is no template &quot;%1&quot;; the templates are: %2</translation>
    </message>
    <message>
        <source>Общую базу записей обновила более новая версия программы (версия таблиц %1, эта программа знает их до версии %2): обновите программу</source>
        <translation>The shared record database was upgraded by a newer version of the program (tables version %1, this program knows them up to version %2): update the program</translation>
    </message>
    <message>
        <source>Нет прав создать или обновить таблицы общей базы записей: это делает владелец базы (запустите программу один раз от его имени). %1</source>
        <translation>No right to create or upgrade the tables of the shared record database: the database&apos;s owner does that (run the program once as the owner). %1</translation>
    </message>
    <message>
        <source>Адрес общей базы записей неверен: %1</source>
        <translation>The address of the shared record database is wrong: %1</translation>
    </message>
    <message>
        <source>Нет связи с общей базой записей: %1</source>
        <translation>Cannot reach the shared record database: %1</translation>
    </message>
    <message>
        <source>Связь с общей базой записей потеряна: %1</source>
        <translation>The connection to the shared record database was lost: %1</translation>
    </message>
    <message>
        <source>Общая база записей отказала: %1</source>
        <translation>The shared record database refused: %1</translation>
    </message>
    <message>
        <source>Резервной копии %1 нет в общей базе записей</source>
        <translation>Backup %1 is not in the shared record database</translation>
    </message>
    <message>
        <source>Резервная копия %1 в общей базе записей повреждена</source>
        <translation>Backup %1 in the shared record database is damaged</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; — не резервная копия конфигурации (%2 байт)</source>
        <translation>the file &quot;%1&quot; is no configuration backup (%2 bytes)</translation>
    </message>
    <message>
        <source>копия №%1 в общем хранилище записей</source>
        <translation>backup #%1 in the shared record store</translation>
    </message>
    <message>
        <source>Общее хранилище записей %1 недоступно (%2). Журнал и резервные копии сохраняются на этом компьютере и будут отправлены, когда хранилище станет доступно.</source>
        <translation>The shared record store %1 cannot be reached (%2). The job log and backups are kept on this computer and will be sent when the store can be reached.</translation>
    </message>
    <message>
        <source>резервная копия хранится в общем хранилище записей, а оно не выбрано</source>
        <translation>the backup is kept in the shared record store, which is not chosen</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Лист настроек Zelmar720</source>
        <translation>Zelmar720 settings sheet</translation>
    </message>
    <message>
        <source>Мастерская</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Настройки, отличные от заводских</source>
        <translation>Settings that differ from the factory ones</translation>
    </message>
    <message>
        <source>Все настройки — заводские.</source>
        <translation>All settings are as the factory set them.</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Ключи не записаны.</source>
        <translation>No keys are stored.</translation>
    </message>
    <message>
        <source>Телефонные номера</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Телефонные номера не заданы.</source>
        <translation>No phone numbers are set.</translation>
    </message>
    <message>
        <source>записан</source>
        <translation>stored</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>настройка сейчас недоступна</source>
        <translation>the setting is not available now</translation>
    </message>
    <message>
        <source>длиннее %1 символов</source>
        <translation>longer than %1 characters</translation>
    </message>
    <message>
        <source>недопустимые символы</source>
        <translation>characters not allowed</translation>
    </message>
    <message>
        <source>Введено некорректное значение</source>
        <translation>The value entered is not valid</translation>
    </message>
    <message>
        <source>код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB</source>
        <translation>a key code is 12 hexadecimal digits (0–9, A–F), e.g. 01-23-45-67-89-AB</translation>
    </message>
    <message>
        <source>код VALET — не более %1 цифр</source>
        <translation>a VALET code is at most %1 digits</translation>
    </message>
    <message>
        <source>Введен недопустимый код</source>
        <translation>The code entered is not allowed</translation>
    </message>
    <message>
        <source>запрос баланса — не более %1 символов: цифры и знаки «*», «#», «+», «,»</source>
        <translation>a balance request is at most %1 characters: digits and «*», «#», «+», «,»</translation>
    </message>
    <message>
        <source>номер телефона — не более %1 символов: цифры и знаки «+», «*», «#», «,»</source>
        <translation>a phone number is at most %1 characters: digits and «+», «*», «#», «,»</translation>
    </message>
    <message>
        <source>пункта %1 у этой настройки нет</source>
        <translation>this setting has no item %1</translation>
    </message>
    <message>
        <source>%1 — не число</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 — не целое число</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 — ожидается «да» или «нет»</source>
        <translation>%1: «yes» or «no» expected</translation>
    </message>
    <message>
        <source>%1 — не пункт настройки «%2»; пункты: %3</source>
        <translation>%1 is not an item of «%2»; items: %3</translation>
    </message>
    <message>
        <source>%1 — есть символы, которых нет в кодировке устройства</source>
        <translation>%1 has characters the unit&apos;s encoding lacks</translation>
    </message>
    <message>
        <source>%1 вне диапазона %2</source>
        <translation>%1 is out of the range %2</translation>
    </message>
    <message>
        <source>переключатель выключается выбором другого пункта</source>
        <translation>a radio button is switched off by choosing another item</translation>
    </message>
    <message>
        <source>%1 не принят: %2</source>
        <translation>%1 not taken: %2</translation>
    </message>
    <message>
        <source>%1 вне шкалы %2</source>
        <translation>%1 is off the scale %2</translation>
    </message>
    <message>
        <source>эту настройку нельзя задать</source>
        <translation>this setting cannot be set</translation>
    </message>
    <message>
        <source>недоступно</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>%1 — не действие; пишите как в таблице: «...», «&lt;», «&gt;», «2.5 &lt;», «&lt; 7.0 &gt;», «&lt; 1.5 &gt; x 3 пауза 0.5»</source>
        <translation>%1 is no action; write it as the table shows it: «...», «&lt;», «&gt;», «2.5 &lt;», «&lt; 7.0 &gt;», «&lt; 1.5 &gt; x 3 пауза 0.5»</translation>
    </message>
    <message>
        <source>у действия «...» нет задержки</source>
        <translation>the action «...» has no delay</translation>
    </message>
    <message>
        <source>в режиме этого выхода условий движения нет</source>
        <translation>this output&apos;s mode has no movement conditions</translation>
    </message>
    <message>
        <source>действия выхода задаются только в режиме «Универсальный»</source>
        <translation>output actions are set in the «Universal» mode only</translation>
    </message>
    <message>
        <source>%1 длиннее %2 символов</source>
        <translation>%1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>настройки %1 нет (см. show)</source>
        <translation>there is no setting %1 (see show)</translation>
    </message>
    <message>
        <source>файл не JSON или не в UTF-8 (байт %1)</source>
        <translation>the file is not JSON or not UTF-8 (byte %1)</translation>
    </message>
    <message>
        <source>%1: настройка названа дважды</source>
        <translation>%1: the setting is named twice</translation>
    </message>
    <message>
        <source>файл не настроек: нет &quot;format&quot;: &quot;%1&quot;</source>
        <translation>not a settings file: no &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>версия файла настроек не %1</source>
        <translation>the settings file&apos;s version is not %1</translation>
    </message>
    <message>
        <source>нет объекта &quot;settings&quot;</source>
        <translation>no &quot;settings&quot; object</translation>
    </message>
    <message>
        <source>%1: значение не строка в кавычках</source>
        <translation>%1: the value is not a quoted string</translation>
    </message>
    <message>
        <source>значения, которые нельзя ввести, в файл настроек не переносятся: %1</source>
        <translation>values that cannot be entered are not put into a settings file: %1</translation>
    </message>
    <message>
        <source>; и ещё %1</source>
        <translation>; and %1 more</translation>
    </message>
    <message>
        <source>%1: %2 не удержалось, стало %3 (значения противоречат друг другу)</source>
        <translation>%1: %2 did not hold, it became %3 (the values contradict each other)</translation>
    </message>
    <message>
        <source>начало файла</source>
        <translation>the start of the file</translation>
    </message>
    <message>
        <source>%1: число слишком велико (значение настройки пишется строкой в кавычках)</source>
        <translation>%1: number too large (a setting&apos;s value is written as a string in quotes)</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation>Zelmar720 configurator</translation>
    </message>
    <message>
        <source>Язык окна: %1 или %2 (по умолчанию — язык системы).</source>
        <translation>Window language: %1 or %2 (by default the system&apos;s).</translation>
    </message>
    <message>
        <source>Работать со встроенным демо-блоком (без устройства).</source>
        <translation>Work with the built-in demo unit (no real unit).</translation>
    </message>
    <message>
        <source>Сохранить снимки всех вкладок в ПАПКУ и выйти.</source>
        <translation>Save pictures of all tabs to FOLDER and quit.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Закрыть окно через МС миллисекунд работы (для проверки установки).</source>
        <translation>Close the window after MS milliseconds (to check an installation).</translation>
    </message>
    <message>
        <source>МС</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Файл конфигурации (.720), который открыть.</source>
        <translation>Configuration file (.720) to open.</translation>
    </message>
    <message>
        <source>нужно число миллисекунд</source>
        <translation>a number of milliseconds is needed</translation>
    </message>
    <message>
        <source>Не удалось запустить демо-блок: %1</source>
        <translation>Could not start the demo unit: %1</translation>
    </message>
    <message>
        <source>Демо-блок</source>
        <translation>Demo unit</translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Сборка от: %1</source>
        <translation>Built: %1</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Журнал работ</source>
        <translation>Job log</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Сброс настроек</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Вычитать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Восстановить…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source>Восстановить конфигурацию из резервной копии</source>
        <translation>Restore the configuration from a backup</translation>
    </message>
    <message>
        <source>Инфо</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Получить информацию об устройстве</source>
        <translation>Get the unit&apos;s information</translation>
    </message>
    <message>
        <source>Выбрать прошивку</source>
        <translation>Choose firmware</translation>
    </message>
    <message>
        <source>Выбор файла прошивки</source>
        <translation>Choose a firmware file</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отчёт для поддержки…</source>
        <translation>Support report…</translation>
    </message>
    <message>
        <source>Сохранить отчёт для поддержки</source>
        <translation>Save a report for support</translation>
    </message>
    <message>
        <source>Помощник порта…</source>
        <translation>Port assistant…</translation>
    </message>
    <message>
        <source>Что мешает работать с портом и как это исправить</source>
        <translation>What keeps the port from working and how to fix it</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation>Accelerometer setup</translation>
    </message>
    <message>
        <source>Выполнение команды</source>
        <translation>Running the command</translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation>Verifying the write</translation>
    </message>
    <message>
        <source>
… и ещё %1</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>Версия прошивки: %1
Версия модема: %2
IMEI: %3</source>
        <translation>Firmware version: %1
Modem version: %2
IMEI: %3</translation>
    </message>
    <message>
        <source>Не указан файл прошивки</source>
        <translation>No firmware file chosen</translation>
    </message>
    <message>
        <source>Не удалось прочитать резервные копии устройства: </source>
        <translation>Could not read the unit&apos;s backups: </translation>
    </message>
    <message>
        <source>Резервная копия не записана: устройство не подключено</source>
        <translation>The backup was not written: no unit is connected</translation>
    </message>
    <message>
        <source>Отчёт для поддержки</source>
        <translation>Support report</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation>Could not save the report &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation>Report saved: </translation>
    </message>
    <message>
        <source>Выбранный порт

</source>
        <translation>Chosen port

</translation>
    </message>
    <message>
        <source>Все порты

</source>
        <translation>All ports

</translation>
    </message>
    <message>
        <source>Помощник порта</source>
        <translation>Port assistant</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source> с.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Импульс</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Раз</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Настройки совпадают, но отличаются байты</source>
        <translation>The settings are the same, but bytes differ</translation>
    </message>
    <message>
        <source>Копия не отличается от документа</source>
        <translation>The backup does not differ from the document</translation>
    </message>
    <message>
        <source>Загрузить в документ</source>
        <translation>Load into document</translation>
    </message>
    <message>
        <source>Записать в устройство</source>
        <translation>Write to unit</translation>
    </message>
    <message>
        <source>Восстановление конфигурации</source>
        <translation>Configuration restore</translation>
    </message>
    <message>
        <source>Резервных копий этого устройства нет</source>
        <translation>This unit has no backups</translation>
    </message>
    <message>
        <source>Резервные копии устройства, новые сверху:</source>
        <translation>The unit&apos;s backups, newest first:</translation>
    </message>
    <message>
        <source>Отличия выбранной копии от документа</source>
        <translation>How the chosen backup differs from the document</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Файл прошивки не выбран</source>
        <translation>No firmware file chosen</translation>
    </message>
    <message>
        <source>Имя файла прошивки</source>
        <translation>Firmware file name</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Проверять запись чтением</source>
        <translation>Verify writes by reading back</translation>
    </message>
    <message>
        <source>Резервных копий на устройство</source>
        <translation>Backups per unit</translation>
    </message>
    <message>
        <source>Порт устройства</source>
        <translation>Unit port</translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Программное обеспечение устройства</source>
        <translation>Unit firmware</translation>
    </message>
    <message>
        <source>Будет выполнена калибровка встроенного акселерометра.
Заводские настройки при этом будут утеряны.</source>
        <translation>The built-in accelerometer will be calibrated.
Its factory settings will be lost.</translation>
    </message>
    <message>
        <source>подготовка...</source>
        <translation>preparing...</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Зафиксируйте плату верхней стороной вверх и нажмите Далее</source>
        <translation>Fix the board top side up and press Next</translation>
    </message>
    <message>
        <source>Калибровка верхней стороной вверх</source>
        <translation>Calibrating top side up</translation>
    </message>
    <message>
        <source>шаг 1 из 6</source>
        <translation>step 1 of 6</translation>
    </message>
    <message>
        <source>Далее &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Зафиксируйте плату нижней стороной вверх и нажмите Далее</source>
        <translation>Fix the board bottom side up and press Next</translation>
    </message>
    <message>
        <source>Калибровка нижней стороной вверх</source>
        <translation>Calibrating bottom side up</translation>
    </message>
    <message>
        <source>шаг 2 из 6</source>
        <translation>step 2 of 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату правым ребром вверх и нажмите Далее</source>
        <translation>Fix the board right edge up and press Next</translation>
    </message>
    <message>
        <source>Калибровка правым ребром вверх</source>
        <translation>Calibrating right edge up</translation>
    </message>
    <message>
        <source>шаг 3 из 6</source>
        <translation>step 3 of 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату левым ребром вверх и нажмите Далее</source>
        <translation>Fix the board left edge up and press Next</translation>
    </message>
    <message>
        <source>Калибровка левым ребром вверх</source>
        <translation>Calibrating left edge up</translation>
    </message>
    <message>
        <source>шаг 4 из 6</source>
        <translation>step 4 of 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату передним ребром вверх и нажмите Далее</source>
        <translation>Fix the board front edge up and press Next</translation>
    </message>
    <message>
        <source>Калибровка передним ребром вверх</source>
        <translation>Calibrating front edge up</translation>
    </message>
    <message>
        <source>шаг 5 из 6</source>
        <translation>step 5 of 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату задним ребром вверх и нажмите Далее</source>
        <translation>Fix the board back edge up and press Next</translation>
    </message>
    <message>
        <source>Калибровка задним ребром вверх</source>
        <translation>Calibrating back edge up</translation>
    </message>
    <message>
        <source>шаг 6 из 6</source>
        <translation>step 6 of 6</translation>
    </message>
    <message>
        <source>Параметры записи и резервных копий, сравнение с устройством, отчёт для поддержки</source>
        <translation>Write and backup options, comparing with the unit, support report</translation>
    </message>
    <message>
        <source>Найти настройку</source>
        <translation>Find a setting</translation>
    </message>
    <message>
        <source>Было: </source>
        <translation>Was: </translation>
    </message>
    <message>
        <source>Настроить несколько устройств…</source>
        <translation>Set up several units…</translation>
    </message>
    <message>
        <source>Записать открытую конфигурацию в несколько устройств сразу</source>
        <translation>Write the open configuration to several units at once</translation>
    </message>
    <message>
        <source>Сравнить с устройством…</source>
        <translation>Compare with unit…</translation>
    </message>
    <message>
        <source>Сравнить конфигурацию устройства с документом</source>
        <translation>Compare the unit&apos;s configuration with the document</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Опознание</source>
        <translation>Identifying</translation>
    </message>
    <message>
        <source>Чтение</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Настроить несколько устройств</source>
        <translation>Set up several units</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Только проверить, не записывая</source>
        <translation>Only check, do not write</translation>
    </message>
    <message>
        <source>Таблица машин…</source>
        <translation>Car table…</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Таблица машин</source>
        <translation>Car table</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Таблица машин не открывается: </source>
        <translation>The car table does not open: </translation>
    </message>
    <message>
        <source>Таблица машин не принята: </source>
        <translation>The car table was not accepted: </translation>
    </message>
    <message>
        <source>Устройств: %1, успешно: %2, с ошибкой: %3</source>
        <translation>Units: %1, done: %2, failed: %3</translation>
    </message>
    <message>
        <source>Отчёт не сохранён: </source>
        <translation>The report was not saved: </translation>
    </message>
    <message>
        <source>Взять все</source>
        <translation>Take all</translation>
    </message>
    <message>
        <source>Оставить все</source>
        <translation>Keep all</translation>
    </message>
    <message>
        <source>Сравнение с устройством</source>
        <translation>Comparison with the unit</translation>
    </message>
    <message>
        <source>Конфигурация устройства совпадает с документом</source>
        <translation>The unit&apos;s configuration matches the document</translation>
    </message>
    <message>
        <source>Настройки, которые в устройстве отличаются от документа:</source>
        <translation>Settings that differ in the unit from the document:</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>В документе</source>
        <translation>In document</translation>
    </message>
    <message>
        <source>В устройстве</source>
        <translation>In unit</translation>
    </message>
    <message>
        <source>Взять из устройства</source>
        <translation>Take from unit</translation>
    </message>
    <message>
        <source>Блок не изменён: ни один шаг калибровки ему ещё не передан.</source>
        <translation>The unit is unchanged: no calibration step has been sent to it yet.</translation>
    </message>
    <message>
        <source>Блок выполняет последний шаг: если он его завершит, новая калибровка сохранится, иначе в блоке останутся прежние значения.</source>
        <translation>The unit is taking the last step: if it completes it, the new calibration is kept; otherwise the unit keeps its previous values.</translation>
    </message>
    <message>
        <source>Выполнено шагов: %1 из 6. Блок сохраняет калибровку только после шестого шага, поэтому в нём остаются прежние значения; чтобы откалибровать его, пройдите все шаги заново.</source>
        <translation>Steps done: %1 of 6. The unit keeps a calibration only after the sixth step, so it still holds its previous values; to calibrate it, go through all the steps again.</translation>
    </message>
    <message>
        <source>Прервать калибровку акселерометра?</source>
        <translation>Stop the accelerometer calibration?</translation>
    </message>
    <message>
        <source>Брелок %1 уже записан в «Ключ %2».
Перенести его в «Ключ %3» или оставить в обоих?</source>
        <translation>Fob %1 is already registered in «Key %2».
Move it to «Key %3» or keep it in both?</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Оставить в обоих</source>
        <translation>Keep in both</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Устройства ещё настраиваются. Прервать настройку и закрыть окно?
Каждое устройство сохранит либо прежнюю конфигурацию, либо новую целиком.</source>
        <translation>The units are still being set up. Stop and close the window?
Each unit keeps either its previous configuration or the new one in full.</translation>
    </message>
    <message>
        <source>«%1» — не число. Введите число; дробную часть отделяют запятой или точкой.</source>
        <translation>«%1» is not a number. Enter a number; a comma or a point separates the fraction.</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Лист настроек</source>
        <translation>Settings sheet</translation>
    </message>
    <message>
        <source>Скрыть телефонные номера</source>
        <translation>Hide the phone numbers</translation>
    </message>
    <message>
        <source>Мастерская:</source>
        <translation>Workshop:</translation>
    </message>
    <message>
        <source>Мастер:</source>
        <translation>Technician:</translation>
    </message>
    <message>
        <source>Указать устройство: IMEI %1, прошивка %2</source>
        <translation>Name the unit: IMEI %1, firmware %2</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Не удалось сохранить лист &quot;%1&quot;: %2</source>
        <translation>Could not save the sheet &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Лист настроек сохранён: </source>
        <translation>Settings sheet saved: </translation>
    </message>
    <message>
        <source>Лист настроек…</source>
        <translation>Settings sheet…</translation>
    </message>
    <message>
        <source>Лист настроек для клиента: печать или PDF</source>
        <translation>The settings sheet for the customer: print or PDF</translation>
    </message>
    <message>
        <source>Файла &quot;%1&quot; больше нет; он убран из списка недавних файлов</source>
        <translation>The file &quot;%1&quot; is gone; it was removed from the recent files</translation>
    </message>
    <message>
        <source>Шаблонов ещё нет: их сохраняет «%1»</source>
        <translation>There are no templates yet: «%1» saves them</translation>
    </message>
    <message>
        <source>Шаблон:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>Имя шаблона:</source>
        <translation>Template name:</translation>
    </message>
    <message>
        <source>Шаблон &quot;%1&quot; уже есть. Заменить его?</source>
        <translation>The template &quot;%1&quot; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Не удалось сохранить шаблон &quot;%1&quot;: %2</source>
        <translation>Could not save the template &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Перетащите один файл: окно открывает один документ</source>
        <translation>Drop one file: the window opens one document</translation>
    </message>
    <message>
        <source>Создать из шаблона…</source>
        <translation>New from template…</translation>
    </message>
    <message>
        <source>Новая конфигурация из сохранённого шаблона</source>
        <translation>A new configuration from a saved template</translation>
    </message>
    <message>
        <source>Сохранить как шаблон…</source>
        <translation>Save as template…</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию как шаблон под именем</source>
        <translation>Save the configuration as a template under a name</translation>
    </message>
    <message>
        <source>Открытая конфигурация</source>
        <translation>The open configuration</translation>
    </message>
    <message>
        <source>Шаблон не открывается: </source>
        <translation>The template does not open: </translation>
    </message>
    <message>
        <source>открытая конфигурация</source>
        <translation>the open configuration</translation>
    </message>
    <message>
        <source>Шаблон — %1; таблица машин не выбрана</source>
        <translation>Template: %1; no car table chosen</translation>
    </message>
    <message>
        <source>Шаблон — %1; таблица машин: %2 (строк: %3)</source>
        <translation>Template: %1; car table: %2 (rows: %3)</translation>
    </message>
    <message>
        <source>Изменения в устройстве</source>
        <translation>Changes on the unit</translation>
    </message>
    <message>
        <source>Запись изменит в устройстве эти настройки (значение в устройстве | значение после записи):</source>
        <translation>The write changes these settings on the unit (value in the unit | value after the write):</translation>
    </message>
    <message>
        <source>Показывать изменения перед записью</source>
        <translation>Show the changes before writing</translation>
    </message>
    <message>
        <source>Проверить соединение</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>Отправить сейчас</source>
        <translation>Send now</translation>
    </message>
    <message>
        <source>Хранилище записей</source>
        <translation>Record store</translation>
    </message>
    <message>
        <source>Журнал работ и резервные копии конфигураций хранятся в файлах этого компьютера или в общей базе данных PostgreSQL, которой пользуются все рабочие места мастерской. Пустой адрес — файлы этого компьютера. Пароль к базе указывается в файле ~/.pgpass, а не в адресе. Пока общая база недоступна, записи сохраняются здесь и отправляются позже.</source>
        <translation>The job log and the configuration backups are kept in this computer&apos;s files or in a shared PostgreSQL database that every workstation of the workshop uses. An empty address means this computer&apos;s files. The database password goes in the file ~/.pgpass, not in the address. While the shared database cannot be reached, records are kept here and sent later.</translation>
    </message>
    <message>
        <source>Адрес базы:</source>
        <translation>Database address:</translation>
    </message>
    <message>
        <source>Уберите пароль из адреса: окно хранит адрес открыто. Пароль указывается в файле ~/.pgpass или в переменной PGPASSWORD.</source>
        <translation>Remove the password from the address: the window keeps the address in the clear. The password goes in the file ~/.pgpass or in the variable PGPASSWORD.</translation>
    </message>
    <message>
        <source>Записи будут храниться в файлах этого компьютера.</source>
        <translation>Records will be kept in this computer&apos;s files.</translation>
    </message>
    <message>
        <source>Соединение…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Нет соединения: %1</source>
        <translation>No connection: %1</translation>
    </message>
    <message>
        <source>Соединение установлено, таблицы записей готовы.</source>
        <translation>Connected; the record tables are ready.</translation>
    </message>
    <message>
        <source>Отправлено записей: %1.</source>
        <translation>Records sent: %1.</translation>
    </message>
    <message>
        <source>Не отправлены остальные: %1</source>
        <translation>The rest were not sent: %1</translation>
    </message>
    <message>
        <source>Ждут отправки в общее хранилище: %1</source>
        <translation>Waiting for the shared store: %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать резервную копию %1: %2</source>
        <translation>Could not read the backup %1: %2</translation>
    </message>
    <message>
        <source>Рабочее место</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Адрес общего хранилища записей не принят (%1): записи хранятся в файлах этого компьютера.</source>
        <translation>The address of the shared record store was not accepted (%1): records are kept in this computer&apos;s files.</translation>
    </message>
    <message>
        <source>Хранилище записей…</source>
        <translation>Record store…</translation>
    </message>
    <message>
        <source>Где хранятся журнал работ и резервные копии: на этом компьютере или в общей базе мастерской</source>
        <translation>Where the job log and the backups are kept: on this computer or in the workshop&apos;s shared database</translation>
    </message>
</context>
</TS>
