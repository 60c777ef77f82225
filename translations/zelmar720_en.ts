<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Captions</name>
    <message>
        <source>Cпособ перебора попыток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF-меню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM таймаут напропадание сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АКПП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Акселерометр (второе значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Акселерометр (первое значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Багажник закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Багажник открыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Безопасная скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бензин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бортовое напряжение: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бортовое напряжение: Падение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Валет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взяте под охрану с нарушенными зонами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взятие под охрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включен всегда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включен только для незарегистрированных номеров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение SIM-подогрева</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение аудио порта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение на безопасной скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление бортовой сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление сигнала GSM-сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время на выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время пассивной постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время перепостановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время работы стартера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время турботаймера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (второе значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (первое значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 1: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 2: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 3: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 4: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 5: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Нарушение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход 6: Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Входы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1 (релейный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2 (транзисторный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3 (транзисторный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4 (транзисторный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5 (транзисторный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6 (транзисторный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход1.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход2.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход3.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход4.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход5.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход6.Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик давления масла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик наклона: Предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик наклона: Тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик объема - контроль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик объема - сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик объема: Предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик объема: Тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара - время задержки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара - задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара - контроль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара - сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара: Предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара: Тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дверь закрыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дверь открыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель: Включение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель: Выключение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель: включение под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель: выключение под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дизель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длинные мигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка включения ACC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зажигание включено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зажигание выключено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зажигание/запрет постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрытие ЦЗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрытии багажника под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗ Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииДвигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииЗажигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприНачалеДвижения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрануПропускЗон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос GPS-данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск двигателя под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Извещение Сиреной Снятие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Задержка На Вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки ПропускЗон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Снятие ПослеТревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Тревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульсный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Капот закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Капот открыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ доступа VALET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключи и постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество попыток дозвона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество попыток отправки SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль Встроенный Датчик Удара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль Запуска двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль акселерометра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль датчика скорости/пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Короткие вспышки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Круглосуточный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>МКПП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. время включения аудиопорта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальное время прогрева свечей накала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальное время работы двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метод контроля работы двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наклон - предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наклон - тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не заводить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не отключать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не отправлять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неисправность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Немедленный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Непрерывный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 1: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 2: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 3: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 4: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 5: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 6: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 7: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8: DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8: SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8: Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8: Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер 8: Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объем - предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объем - тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановка двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановка двигателя под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отбой звонка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие ЦЗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие багажника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена тревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОтпираниеЦЗ Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииДвигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииЗажигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприСнятии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправка SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПЗ до постановки под охрану (АКПП)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Падение бортовой сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Падение сигнала GSM-сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пассивная постановка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перепостановка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Периодический</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Периодичность отправки каждые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Питание датчиков при снятии с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По порогу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подбор кода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поддержка зажигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение SMS-команд сообщением о состоянии системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение запуска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение постановки/снятия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полярность аварийного давления масла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попыток завести двигатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка импульсом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка импульсом с подтв.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка парным импульсом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка парным импульсом с подтверждением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка/снятие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка/снятие импульсом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка/снятие уровнем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка: Под охрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка: С пропуском</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При неготовности свечей накала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приоритет отправки SMS извещений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогрессивная добавка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить работу в роуминге</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим RFID-иммобилайзера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отправки состояния баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим первого включения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим реле обхода иммобилайзера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим транзисторного выхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная батарея: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная батарея: Падение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервный аккумулятор заряжен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервный аккумулятор разряжен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С задержкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С зарегистрированных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С любых номеров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Световая индикация постановок и снятий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Световая индикация предупреждений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Световая индикация работы двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Световая индикация тревог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Восстановление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Падение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сирена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость1 (второе значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость1 (первое значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость2 (второе значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость2 (первое значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие импульсом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие импульсом с подтв.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие парным импульсом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие парным импульсом с подтверждением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Событие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спящий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка в движении разово</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка при каждом движении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Срез</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старт двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старт/стоп двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка проверки баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Счетчик событий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тахометр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефонный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темература подогрева SIM (второе значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темература подогрева SIM (первое значение)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип КПП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тихая тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тональные сигналы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уведомления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удар - предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удар - тревога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Универсальный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление замком I-relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление модулем ECM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень динамика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень критичного баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень микрофона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формат Координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фронт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циклический</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>раз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>снятий с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полярность сработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешние двухзонные датчики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик удара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик объема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Питание при снятии с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик наклона и перемещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог тревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Градусы наклона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Встроенный датчик удара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бортовое напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная батарея</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим выхода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарегистрированные номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Реакция на звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аудиопорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровнь микрофона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровнь динамика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код доступа VALET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время на выход (задержка постановки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка постановки 2-уровневых датчиков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Извещение сиреной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>постановка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>постановка с нарушенными зонами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запуск задержки на вход (при открытии двери)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>снятие (без тревог за период охраны)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>снятие после тревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тревоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление ЦЗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запирать ЦЗ при</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>постановке под охрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пассивной постановке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>включении зажигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>включении двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начале движения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>закрытии багажника под охраной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отпирать ЦЗ при</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>снятии с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выключении зажигания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выключении двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера телефонов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлять баланс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправка баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обогрев SIM-карты при отрицательных температурах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить обогрев</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%    мощности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%  мощности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Извещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Способ перебора попыток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время реакции на пропадание GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формат координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог превышения скорости 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог восстановления скорости 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог превышения скорости 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог восстановления скорости 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Холостые обороты двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Световая индикация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работы двигателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановок и снятий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предупреждений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тревог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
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
  restore --port P [ФАЙЛ]            записать в устройство ФАЙЛ, по умолчанию последнюю
                                     резервную копию его конфигурации (см. backups)
  firmware --port P ФАЙЛ.bin         обновить программное обеспечение устройства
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал связи более недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная копия конфигурации: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия ПО: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия модема: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация успешно вычитана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация успешно записана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось прочитать файл &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл прошивки (%1 байт) больше области прошивки устройства (%2 байт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка контрольной суммы продолжается: прошивка уже записана, и устройство проверяет её до конца; дождитесь результата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполняется проверка контрольной суммы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Програмное обеспечение успешно обновлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>резервных копий конфигурации устройства с IMEI &quot;%1&quot; нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстанавливается %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поднесите брелок к считывателю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка успешно завершена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату верхней стороной вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату нижней стороной вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату правым ребром вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату левым ребром вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату передним ребром вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксируйте плату задним ребром вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Будет выполнена калибровка встроенного акселерометра.
Заводские настройки при этом будут утеряны.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг %1 из 6: %2 и нажмите Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровка успешно завершена.
Значения сохранены в энергонезависимой памяти системы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>порта &quot;%1&quot; нет (см. ports)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>журнал работ не дописан: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник порта:
  doctor [--port P]         что мешает работать с портом P (по умолчанию — со всеми
                            портами) и как это исправить; код выхода 0, если порт готов
                            к работе, 1, если нет
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; команда прервана, файлы не изменены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутренняя ошибка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутренняя ошибка</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заводской код %1 — не четыре цифры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не ИМЯ=ЗНАЧЕНИЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройки %1 нет (см. show)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; файл не изменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервные копии и журнал работ:
  backups [--imei N]        резервные копии конфигураций блоков, новые первыми
  backups --limit N         хранить не более N (1..100000) последних копий каждого блока,
                            для окна и командной строки; по умолчанию 50
  history [--imei N] [--json]
                            журнал работ с блоками: время, IMEI, версия прошивки, работа,
                            результат, сообщение, SHA-256 образа; с --json объект
                            {&quot;records&quot;: [...], &quot;skipped&quot;: N} для программ
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--limit — число от 1 до %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хранится резервных копий на блок: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повреждённых строк журнала пропущено: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMEI — от 1 до 20 цифр: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт для поддержки:
  report -o ФАЙЛ.zip [--config ФАЙЛ.720]
                            собрать в архив версию программы, журнал трассировки, последний
                            обмен с устройством и журнал работ (без данных конфигурации и
                            кодов ключей) и, с --config, конфигурацию со скрытыми номерами
                            телефонов, кодами ключей, паролем и кодом VALET
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Файл прошивки пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка чтения не пройдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка записи не пройдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отличается %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отличаются %1 байта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отличаются %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: с адреса %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команда выполнена успешно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет связи с устройством</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команда не поддерживается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство занято</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка выполнения команды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Истекло время выполнения команды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнение команды прервано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ к системе Zelmar под охраной ограничен из соображений безопасности.<byte value="xd"/>
Чтение и изменение настроек, а также обновление ПО<byte value="xd"/>
станет возможным после снятия системы с охраны.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка определения оборотов двигателя.<byte value="xd"/>
Убедитесь, что вход тахометра подключен правильно, двигатель запущен и работает на холостых оборотах.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка данных не пройдена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Не удалось сохранить файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация была изменена. Сохранить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация &quot;%1&quot; была изменена. Сохранить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является файлом конфигурации: в нём %2 байт вместо %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>GPS-приемник выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS-команды выполняются без ответного сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSD-запрос баланса у оператора, например *111#: до 15 символов, цифры и знаки # , + *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баланс отправляется после заданного числа снятий с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баланс отправляется, когда он становится ниже уровня критичного баланса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баланс, ниже которого отправляется извещение, 0–99 грн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В ответ на звонок отправляется SMS о состоянии системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включает контроль; пока он выключен, пороги и время сработки не используются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешние датчики остаются под питанием и после снятия с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время от команды постановки до взятия под охрану, чтобы покинуть автомобиль, 1–255 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время отсутствия GSM-сети, после которого фиксируется событие «Сигнал GSM сети: Падение», 10–255 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время сработки входа: новое состояние должно продержаться на входе не меньше этого времени, чтобы быть принятым (защита от дребезга контактов и помех), 0,1–25,5 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы запуск или остановка двигателя были зафиксированы, 0,1–25,5 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы событие было зафиксировано, 0,1–25,5 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, на которое включается аудиопорт для прослушивания салона, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все попытки для одного номера, затем переход к следующему номеру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход отключен. Изменения состояния входа не обрабатываются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход охраняется всегда, в том числе после снятия с охраны: нарушение сразу вызывает тревогу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход подключается к линии зажигания: пока зажигание включено, постановка под охрану запрещена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход управляет охраной уровнем сигнала: пока вход в сработке, система под охраной; при восстановлении входа охрана снимается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вызывает ли нарушение входа тревогу или только извещение о событии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход срабатывает сразу, если скорость не выше безопасной (страница GPS); иначе ждет, пока скорость снизится до нее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Градусы без знака с буквой полушария (N/S, E/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Громкость динамика аудиопорта, 0–15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двигатель блокируется, пока в салоне не обнаружена RFID-метка владельца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие выхода выполняется каждый раз, когда обнаружено движение автомобиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие выхода выполняется только после начала движения автомобиля, один раз на событие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие выхода по событию: нет, включение, выключение, импульс или серия импульсов. Нажатие переключает действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие системы при звонке с этого номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Десятичные градусы со знаком: южная широта и западная долгота отрицательны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длительность импульса, в течение которого выход включен, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для выхода — время от события до начала действия; для входа в режимах с задержкой — время от нарушения входа до тревоги, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если после снятия с охраны автомобиль не открывали в течение времени перепостановки, система снова становится под охрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрашивать ли пароль при удаленном доступе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звонок с этого номера сбрасывается без действий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звонок с этого номера ставит систему под охрану или снимает с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Извещение о событии на этот номер не отправляется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульс на входе снимает систему с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульс на входе ставит систему под охрану</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждый импульс на входе поочередно ставит систему под охрану и снимает с охраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как работает GPS-приемник: выключен, спящий, импульсный или непрерывный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Какое изменение сигнала на входе считается сработкой: фронт или срез</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когда отправлять SMS о балансе SIM-карты: периодически или при снижении ниже порога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код ключа — 12 шестнадцатеричных цифр; нулевой код означает, что ключ не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код перехода в сервисный режим «Валет», до 15 цифр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код показан открытым текстом; нажмите, чтобы скрыть его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код скрыт; нажмите, чтобы показать его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код электронного ключа владельца: записывается кнопкой регистрации, удаляется кнопкой удаления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество импульсов в серии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команды выполняются без пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль бортового напряжения автомобиля: при падении ниже порога неисправности формируется событие «Бортовое напряжение: Падение»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль включен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль напряжения резервной батареи: при падении ниже порога неисправности формируется событие «Резервная батарея: Падение»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На звонок включается аудиопорт: можно прослушать салон через микрофон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На каждую SMS-команду отправляется сообщение о состоянии системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее время работы аудиопорта за одно включение, 40–65535 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, выше которого двигатель считается запущенным (работает генератор), 9,0–25,0 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, ниже которого двигатель считается остановленным, 9,0–25,0 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение, выше которого после падения фиксируется восстановление, 9,0–25,0 В. Задается выше порога неисправности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение, ниже которого фиксируется падение (неисправность), 9,0–25,0 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарушение входа не вызывает тревогу: по событию выполняются только назначенные извещения и действия выходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарушение входа под охраной вызывает тревогу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарушение входа под охраной сразу вызывает тревогу, без задержки на вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер телефона из списка на странице «Системные»; щелчок по ячейке переключает способ извещения: нет, SMS, тональные сигналы, голос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера для извещений и удаленного доступа, в международном формате (+380…), до 15 символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера обрабатываются по порядку: каждому отправляются его SMS и выполняется звонок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлять ли в ответ на SMS-команду сообщение о состоянии системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлять на этот номер сообщения о балансе SIM-карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль используется для удаленного доступа: состоит из 4х цифр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза между импульсами серии, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перед выполнением команды запрашивается пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По событию выполняется звонок с тональными сигналами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По событию отправляется SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подогрев SIM-карты при отрицательных температурах: половинная мощность ниже первого порога, полная — ниже второго</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует предупреждение (для датчика наклона — угол в градусах). Чем меньше порог, тем выше чувствительность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует тревогу. Не может быть ниже порога предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок извещений: сначала все SMS, затем звонки, или по номерам подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок повторных попыток, когда звонок или SMS не прошли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После каждой неудачной попытки переход к следующему номеру; номера перебираются по кругу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После снятия с охраны питание внешних датчиков отключается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «+», при низком давлении или остановленном двигателе «-»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «-», при низком давлении или остановленном двигателе «+»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приемник включен постоянно: координаты всегда свежие, потребление наибольшее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приемник выключен и включается только по событиям: наименьшее потребление, но определение координат занимает время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приемник периодически включается для определения координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить звонки и SMS, когда SIM-карта находится в роуминге (связь может стоить дороже)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить управление системой SMS-командами с этого номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить управление системой тональными (DTMF) командами при звонке с этого номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы входа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С каких номеров разрешено управлять системой по телефону</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Секретный код, только цифры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал на линии датчика давления масла, означающий низкое давление или остановленный двигатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система отвечает на звонок, команды подаются кнопками телефона (DTMF); DTMF доступ для номера включается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система сама становится под охрану по истечении времени пассивной постановки, без команды владельца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько раз система извещает об одном и том же событии за период охраны, 1–255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько раз система повторяет отправку SMS при неудаче, 1–20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько раз система пытается дозвониться на номер, если звонок не принят, 1–20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала отправляются все SMS-извещения, затем выполняются звонки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Событие системы; в строке задаются действия выходов, способы извещения или текст SMS для этого события</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Событие, для которого задается текст SMS-извещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения о балансе на этот номер не отправляются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения о балансе отправляются на этот номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка входа переводит систему в сервисный режим «Валет», в котором охранные функции отключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка по срезу: вход нарушается при замыкании на «массу» (переход с высокого уровня на низкий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сработка по фронту: вход нарушается при появлении на нем «+» (переход с низкого уровня на высокий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст SMS-извещения о событии, не более 64 символов; символы, которых нет в кодировке Windows-1251, заменяются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера запрещено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера разрешено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера запрещено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера разрешено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление разрешено с любого номера телефона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление разрешено только с восьми зарегистрированных номеров; права каждого номера задаются в таблице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формат координат в SMS о состоянии системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через сколько секунд после постановки под охрану начинают контролироваться двухзонные датчики удара и объема, 15–255 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через сколько снятий с охраны отправлять баланс, 0–99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувствительность микрофона аудиопорта, 0–15</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Порт готов к работе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не последовательный порт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если брайлевский дисплей не нужен: sudo apt remove brltty; иначе отключите его правило: sudo ln -s /dev/null /etc/udev/rules.d/%1 — и подключите адаптер заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройства %1 нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет: проверьте, что адаптер подключён (его видно в выводе lsusb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательные порты в системе: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адаптер %1 подключён, но порта у него нет: его забирает brltty (программа для брайлевских дисплеев).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет прав на чтение и запись %1: группа устройства — %2, права %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группе устройства оно недоступно, вступление в неё не поможет: доступ может дать администратор (правилом udev с GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы уже в группе %1 (она записана в /etc/group), но текущий сеанс начат раньше: нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавьте себя в группу %1: sudo usermod -aG %1 %2 — после этого нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт занят другой программой: %1. Закройте её (или завершите: kill %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытые файлы процессов других пользователей (%1) не видны; если порт всё же занят, узнать кем: sudo fuser -v %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запущен ModemManager: он принимает адаптер за модем, в первые секунды после подключения занимает порт и шлёт в него свои команды. Установите правило udev программы (оно велит ModemManager не трогать адаптер, ID_MM_DEVICE_IGNORE) и подключите адаптер заново, или остановите службу: sudo systemctl stop ModemManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установлен brltty (программа для брайлевских дисплеев): его правило udev забирает адаптеры %1, и порт пропадает через несколько секунд после подключения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) была %1 мс — установлена 1 мс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) — %1 мс: ответы блока приходят с опозданием. Установить 1 мс: echo 1 | sudo tee %2 — правило udev программы делает это само при следующем подключении адаптера.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянное имя адаптера: %1 — оно не меняется при переподключении; указывайте его вместо %2 (zelmar720-cli … --port %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>порт не работает на скорости %1 бит/с (драйвер оставил %2 бит/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет такого устройства (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на доступ к %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на доступ к %1; добавьте пользователя в группу %2 (sudo usermod -aG %2 $USER) и войдите в систему заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>порт занят другой программой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>порт занят другой программой: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не последовательный порт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>резервная копия конфигурации устройства (IMEI &quot;%1&quot;) не сохранена, запись отменена: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>настройка сейчас недоступна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>длиннее %1 символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимые символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введено некорректное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>код VALET — не более %1 цифр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен недопустимый код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запрос баланса — не более %1 символов: цифры и знаки «*», «#», «+», «,»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер телефона — не более %1 символов: цифры и знаки «+», «*», «#», «,»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пункта %1 у этой настройки нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не целое число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — ожидается «да» или «нет»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не пункт настройки «%2»; пункты: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — есть символы, которых нет в кодировке устройства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 вне диапазона %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переключатель выключается выбором другого пункта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не принят: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 вне шкалы %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эту настройку нельзя задать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недоступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не действие; пишите как в таблице: «...», «&lt;», «&gt;», «2.5 &lt;», «&lt; 7.0 &gt;», «&lt; 1.5 &gt; x 3 пауза 0.5»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у действия «...» нет задержки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в режиме этого выхода условий движения нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>действия выхода задаются только в режиме «Универсальный»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 длиннее %2 символов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окна: ru, uk или en (по умолчанию — язык системы).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работать со встроенным демо-блоком (без устройства).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить снимки всех вкладок в ПАПКУ и выйти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно через МС миллисекунд работы (для проверки установки).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>МС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл конфигурации (.720), который открыть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужно число миллисекунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить демо-блок: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Демо-блок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сборка от: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал работ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>успешно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал связи более недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановить конфигурацию из резервной копии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инфо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить информацию об устройстве</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать прошивку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор файла прошивки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт для поддержки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчёт для поддержки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник порта…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что мешает работать с портом и как это исправить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнение команды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация не записана: некоторые значения выходят за допустимые границы. Откройте или вычитайте конфигурацию заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация успешно вычитана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
… и ещё %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация успешно записана </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия прошивки: %1
Версия модема: %2
IMEI: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не указан файл прошивки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполняется проверка контрольной суммы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Програмное обеспечение успешно обновлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поднесите брелок к считывателю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка успешно завершена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная копия устройства с IMEI %1 не записана: подключено устройство с IMEI %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать резервные копии устройства: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная копия не записана: устройство не подключено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт для поддержки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранный порт

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все порты

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник порта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> с.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки совпадают, но отличаются байты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия не отличается от документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить в документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать в устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление конфигурации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервных копий этого устройства нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервные копии устройства, новые сверху:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отличия выбранной копии от документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл прошивки не выбран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла прошивки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры записи и резервных копий, отчёт для поддержки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверять запись чтением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервных копий на устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт устройства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программное обеспечение устройства</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
