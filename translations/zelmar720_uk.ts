<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>Captions</name>
    <message>
        <source>Cпособ перебора попыток</source>
        <translation>Порядок спроб</translation>
    </message>
    <message>
        <source>DTMF-меню</source>
        <translation>DTMF-меню</translation>
    </message>
    <message>
        <source>GSM таймаут напропадание сети</source>
        <translation>Тайм-аут втрати мережі GSM</translation>
    </message>
    <message>
        <source>АКПП</source>
        <translation>АКПП</translation>
    </message>
    <message>
        <source>Акселерометр (второе значение)</source>
        <translation>Акселерометр (друге значення)</translation>
    </message>
    <message>
        <source>Акселерометр (первое значение)</source>
        <translation>Акселерометр (перше значення)</translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation>Багажник</translation>
    </message>
    <message>
        <source>Багажник закрыт</source>
        <translation>Багажник закритий</translation>
    </message>
    <message>
        <source>Багажник открыт</source>
        <translation>Багажник відкритий</translation>
    </message>
    <message>
        <source>Безопасная скорость</source>
        <translation>Безпечна швидкість</translation>
    </message>
    <message>
        <source>Бензин</source>
        <translation>Бензин</translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation>Блокування</translation>
    </message>
    <message>
        <source>Бортовое напряжение: Восстановление</source>
        <translation>Бортова напруга: Відновлення</translation>
    </message>
    <message>
        <source>Бортовое напряжение: Падение</source>
        <translation>Бортова напруга: Падіння</translation>
    </message>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Валет</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Взяте под охрану с нарушенными зонами</source>
        <translation>Постановка з порушеними зонами</translation>
    </message>
    <message>
        <source>Взятие под охрану</source>
        <translation>Постановка під охорону</translation>
    </message>
    <message>
        <source>Включен</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Включен всегда</source>
        <translation>Завжди увімкнено</translation>
    </message>
    <message>
        <source>Включен только для незарегистрированных номеров</source>
        <translation>Лише для незареєстрованих номерів</translation>
    </message>
    <message>
        <source>Включена</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Включение</source>
        <translation>Увімкнення</translation>
    </message>
    <message>
        <source>Включение SIM-подогрева</source>
        <translation>Увімкнення обігріву SIM</translation>
    </message>
    <message>
        <source>Включение аудио порта</source>
        <translation>Увімкнення аудіопорту</translation>
    </message>
    <message>
        <source>Включение на безопасной скорости</source>
        <translation>Увімкнення на безпечній швидкості</translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation>Відновлення</translation>
    </message>
    <message>
        <source>Восстановление бортовой сети</source>
        <translation>Відновлення бортової мережі</translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 1</source>
        <translation>Відновлення дозволеної швидкості 1</translation>
    </message>
    <message>
        <source>Восстановление разрешенной скорости 2</source>
        <translation>Відновлення дозволеної швидкості 2</translation>
    </message>
    <message>
        <source>Восстановление сигнала GSM-сети</source>
        <translation>Відновлення сигналу мережі GSM</translation>
    </message>
    <message>
        <source>Время на выход</source>
        <translation>Час на вихід</translation>
    </message>
    <message>
        <source>Время пассивной постановки</source>
        <translation>Час пасивної постановки</translation>
    </message>
    <message>
        <source>Время перепостановки</source>
        <translation>Час повторної постановки</translation>
    </message>
    <message>
        <source>Время работы стартера</source>
        <translation>Час роботи стартера</translation>
    </message>
    <message>
        <source>Время турботаймера</source>
        <translation>Час турботаймера</translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (второе значение)</source>
        <translation>Вбудований датчик удару (друге значення)</translation>
    </message>
    <message>
        <source>Встроенный Датчик Удара (первое значение)</source>
        <translation>Вбудований датчик удару (перше значення)</translation>
    </message>
    <message>
        <source>Вход 1: Восстановление</source>
        <translation>Вхід 1: Відновлення</translation>
    </message>
    <message>
        <source>Вход 1: Задержка</source>
        <translation>Вхід 1: Затримка</translation>
    </message>
    <message>
        <source>Вход 1: Нарушение</source>
        <translation>Вхід 1: Порушення</translation>
    </message>
    <message>
        <source>Вход 1: Полярность сработки</source>
        <translation>Вхід 1: Полярність</translation>
    </message>
    <message>
        <source>Вход 1: Режим</source>
        <translation>Вхід 1: Режим</translation>
    </message>
    <message>
        <source>Вход 1: Сработка</source>
        <translation>Вхід 1: Спрацювання</translation>
    </message>
    <message>
        <source>Вход 2: Восстановление</source>
        <translation>Вхід 2: Відновлення</translation>
    </message>
    <message>
        <source>Вход 2: Задержка</source>
        <translation>Вхід 2: Затримка</translation>
    </message>
    <message>
        <source>Вход 2: Нарушение</source>
        <translation>Вхід 2: Порушення</translation>
    </message>
    <message>
        <source>Вход 2: Полярность сработки</source>
        <translation>Вхід 2: Полярність</translation>
    </message>
    <message>
        <source>Вход 2: Режим</source>
        <translation>Вхід 2: Режим</translation>
    </message>
    <message>
        <source>Вход 2: Сработка</source>
        <translation>Вхід 2: Спрацювання</translation>
    </message>
    <message>
        <source>Вход 3: Восстановление</source>
        <translation>Вхід 3: Відновлення</translation>
    </message>
    <message>
        <source>Вход 3: Задержка</source>
        <translation>Вхід 3: Затримка</translation>
    </message>
    <message>
        <source>Вход 3: Нарушение</source>
        <translation>Вхід 3: Порушення</translation>
    </message>
    <message>
        <source>Вход 3: Полярность сработки</source>
        <translation>Вхід 3: Полярність</translation>
    </message>
    <message>
        <source>Вход 3: Режим</source>
        <translation>Вхід 3: Режим</translation>
    </message>
    <message>
        <source>Вход 3: Сработка</source>
        <translation>Вхід 3: Спрацювання</translation>
    </message>
    <message>
        <source>Вход 4: Восстановление</source>
        <translation>Вхід 4: Відновлення</translation>
    </message>
    <message>
        <source>Вход 4: Задержка</source>
        <translation>Вхід 4: Затримка</translation>
    </message>
    <message>
        <source>Вход 4: Нарушение</source>
        <translation>Вхід 4: Порушення</translation>
    </message>
    <message>
        <source>Вход 4: Полярность сработки</source>
        <translation>Вхід 4: Полярність</translation>
    </message>
    <message>
        <source>Вход 4: Режим</source>
        <translation>Вхід 4: Режим</translation>
    </message>
    <message>
        <source>Вход 4: Сработка</source>
        <translation>Вхід 4: Спрацювання</translation>
    </message>
    <message>
        <source>Вход 5: Восстановление</source>
        <translation>Вхід 5: Відновлення</translation>
    </message>
    <message>
        <source>Вход 5: Задержка</source>
        <translation>Вхід 5: Затримка</translation>
    </message>
    <message>
        <source>Вход 5: Нарушение</source>
        <translation>Вхід 5: Порушення</translation>
    </message>
    <message>
        <source>Вход 5: Полярность сработки</source>
        <translation>Вхід 5: Полярність</translation>
    </message>
    <message>
        <source>Вход 5: Режим</source>
        <translation>Вхід 5: Режим</translation>
    </message>
    <message>
        <source>Вход 5: Сработка</source>
        <translation>Вхід 5: Спрацювання</translation>
    </message>
    <message>
        <source>Вход 6: Восстановление</source>
        <translation>Вхід 6: Відновлення</translation>
    </message>
    <message>
        <source>Вход 6: Задержка</source>
        <translation>Вхід 6: Затримка</translation>
    </message>
    <message>
        <source>Вход 6: Нарушение</source>
        <translation>Вхід 6: Порушення</translation>
    </message>
    <message>
        <source>Вход 6: Полярность сработки</source>
        <translation>Вхід 6: Полярність</translation>
    </message>
    <message>
        <source>Вход 6: Режим</source>
        <translation>Вхід 6: Режим</translation>
    </message>
    <message>
        <source>Вход 6: Сработка</source>
        <translation>Вхід 6: Спрацювання</translation>
    </message>
    <message>
        <source>Входы</source>
        <translation>Входи</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Выключена</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Выключение</source>
        <translation>Вимкнення</translation>
    </message>
    <message>
        <source>Выход 1 (релейный)</source>
        <translation>Вихід 1 (релейний)</translation>
    </message>
    <message>
        <source>Выход 2 (транзисторный)</source>
        <translation>Вихід 2 (транзисторний)</translation>
    </message>
    <message>
        <source>Выход 3 (транзисторный)</source>
        <translation>Вихід 3 (транзисторний)</translation>
    </message>
    <message>
        <source>Выход 4 (транзисторный)</source>
        <translation>Вихід 4 (транзисторний)</translation>
    </message>
    <message>
        <source>Выход 5 (транзисторный)</source>
        <translation>Вихід 5 (транзисторний)</translation>
    </message>
    <message>
        <source>Выход 6 (транзисторный)</source>
        <translation>Вихід 6 (транзисторний)</translation>
    </message>
    <message>
        <source>Выход1.Режим</source>
        <translation>Вихід 1: Режим</translation>
    </message>
    <message>
        <source>Выход2.Режим</source>
        <translation>Вихід 2: Режим</translation>
    </message>
    <message>
        <source>Выход3.Режим</source>
        <translation>Вихід 3: Режим</translation>
    </message>
    <message>
        <source>Выход4.Режим</source>
        <translation>Вихід 4: Режим</translation>
    </message>
    <message>
        <source>Выход5.Режим</source>
        <translation>Вихід 5: Режим</translation>
    </message>
    <message>
        <source>Выход6.Режим</source>
        <translation>Вихід 6: Режим</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Виходи</translation>
    </message>
    <message>
        <source>Голос</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Датчик давления масла</source>
        <translation>Датчик тиску оливи</translation>
    </message>
    <message>
        <source>Датчик наклона: Предупреждение</source>
        <translation>Датчик нахилу: Попередження</translation>
    </message>
    <message>
        <source>Датчик наклона: Тревога</source>
        <translation>Датчик нахилу: Тривога</translation>
    </message>
    <message>
        <source>Датчик объема - контроль</source>
        <translation>Датчик об&apos;єму - контроль</translation>
    </message>
    <message>
        <source>Датчик объема - сработка</source>
        <translation>Датчик об&apos;єму - спрацювання</translation>
    </message>
    <message>
        <source>Датчик объема: Предупреждение</source>
        <translation>Датчик об&apos;єму: Попередження</translation>
    </message>
    <message>
        <source>Датчик объема: Тревога</source>
        <translation>Датчик об&apos;єму: Тривога</translation>
    </message>
    <message>
        <source>Датчик удара - время задержки</source>
        <translation>Датчик удару - час затримки</translation>
    </message>
    <message>
        <source>Датчик удара - задержка</source>
        <translation>Датчик удару - затримка</translation>
    </message>
    <message>
        <source>Датчик удара - контроль</source>
        <translation>Датчик удару - контроль</translation>
    </message>
    <message>
        <source>Датчик удара - сработка</source>
        <translation>Датчик удару - спрацювання</translation>
    </message>
    <message>
        <source>Датчик удара: Предупреждение</source>
        <translation>Датчик удару: Попередження</translation>
    </message>
    <message>
        <source>Датчик удара: Тревога</source>
        <translation>Датчик удару: Тривога</translation>
    </message>
    <message>
        <source>Дверь закрыта</source>
        <translation>Двері закриті</translation>
    </message>
    <message>
        <source>Дверь открыта</source>
        <translation>Двері відчинені</translation>
    </message>
    <message>
        <source>Двигатель: Включение</source>
        <translation>Двигун: Увімкнення</translation>
    </message>
    <message>
        <source>Двигатель: Выключение</source>
        <translation>Двигун: Вимкнення</translation>
    </message>
    <message>
        <source>Двигатель: включение под охраной</source>
        <translation>Двигун: увімкнення під охороною</translation>
    </message>
    <message>
        <source>Двигатель: выключение под охраной</source>
        <translation>Двигун: вимкнення під охороною</translation>
    </message>
    <message>
        <source>Движение</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Дизель</source>
        <translation>Дизель</translation>
    </message>
    <message>
        <source>Длинные мигания</source>
        <translation>Довгі блимання</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Заводить</source>
        <translation>Заводити</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Задержка включения ACC</source>
        <translation>Затримка увімкнення ACC</translation>
    </message>
    <message>
        <source>Задержка постановки</source>
        <translation>Затримка постановки</translation>
    </message>
    <message>
        <source>Зажигание включено</source>
        <translation>Запалювання увімкнено</translation>
    </message>
    <message>
        <source>Зажигание выключено</source>
        <translation>Запалювання вимкнено</translation>
    </message>
    <message>
        <source>Зажигание/запрет постановки</source>
        <translation>Запалювання/без постановки</translation>
    </message>
    <message>
        <source>Закрытие ЦЗ</source>
        <translation>Замикання ЦЗ</translation>
    </message>
    <message>
        <source>Закрытии багажника под охраной</source>
        <translation>Закритті багажника під охороною</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗ Выход</source>
        <translation>Замикання ЦЗ: вихід</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииДвигателя</source>
        <translation>Замикати ЦЗ при увімкненні двигуна</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприВключенииЗажигания</source>
        <translation>Замикати ЦЗ при увімкненні запалювання</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприНачалеДвижения</source>
        <translation>Замикати ЦЗ на початку руху</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрану</source>
        <translation>Замикати ЦЗ при постановці під охорону</translation>
    </message>
    <message>
        <source>ЗапираниеЦЗприПостановкеПодОхрануПропускЗон</source>
        <translation>Замикати ЦЗ при постановці з обходом зон</translation>
    </message>
    <message>
        <source>Запрос GPS-данных</source>
        <translation>Запит GPS-даних</translation>
    </message>
    <message>
        <source>Запрос пароля</source>
        <translation>Запит пароля</translation>
    </message>
    <message>
        <source>Запуск двигателя</source>
        <translation>Запуск двигуна</translation>
    </message>
    <message>
        <source>Запуск двигателя под охраной</source>
        <translation>Запуск двигуна під охороною</translation>
    </message>
    <message>
        <source>Запуск системы</source>
        <translation>Запуск системи</translation>
    </message>
    <message>
        <source>Извещение Сиреной Снятие</source>
        <translation>Сирена при знятті</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Задержка На Вход</source>
        <translation>Сирена при затримці на вхід</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки</source>
        <translation>Сирена при постановці</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Постановки ПропускЗон</source>
        <translation>Сирена при постановці з обходом зон</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Предупреждения</source>
        <translation>Сирена при попередженнях</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Снятие ПослеТревоги</source>
        <translation>Сирена при знятті після тривоги</translation>
    </message>
    <message>
        <source>ИзвещениеСиреной Тревоги</source>
        <translation>Сирена при тривогах</translation>
    </message>
    <message>
        <source>Импульсный</source>
        <translation>Імпульсний</translation>
    </message>
    <message>
        <source>Капот закрыт</source>
        <translation>Капот закритий</translation>
    </message>
    <message>
        <source>Капот открыт</source>
        <translation>Капот відкритий</translation>
    </message>
    <message>
        <source>Ключ 1</source>
        <translation>Ключ 1</translation>
    </message>
    <message>
        <source>Ключ 10</source>
        <translation>Ключ 10</translation>
    </message>
    <message>
        <source>Ключ 2</source>
        <translation>Ключ 2</translation>
    </message>
    <message>
        <source>Ключ 3</source>
        <translation>Ключ 3</translation>
    </message>
    <message>
        <source>Ключ 4</source>
        <translation>Ключ 4</translation>
    </message>
    <message>
        <source>Ключ 5</source>
        <translation>Ключ 5</translation>
    </message>
    <message>
        <source>Ключ 6</source>
        <translation>Ключ 6</translation>
    </message>
    <message>
        <source>Ключ 7</source>
        <translation>Ключ 7</translation>
    </message>
    <message>
        <source>Ключ 8</source>
        <translation>Ключ 8</translation>
    </message>
    <message>
        <source>Ключ 9</source>
        <translation>Ключ 9</translation>
    </message>
    <message>
        <source>Ключ доступа VALET</source>
        <translation>Ключ доступу VALET</translation>
    </message>
    <message>
        <source>Ключи и постановки</source>
        <translation>Ключі та постановки</translation>
    </message>
    <message>
        <source>Количество попыток дозвона</source>
        <translation>Кількість спроб дзвінка</translation>
    </message>
    <message>
        <source>Количество попыток отправки SMS</source>
        <translation>Кількість спроб надсилання SMS</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Контроль Встроенный Датчик Удара</source>
        <translation>Контроль вбудованого датчика удару</translation>
    </message>
    <message>
        <source>Контроль Запуска двигателя</source>
        <translation>Контроль запуску двигуна</translation>
    </message>
    <message>
        <source>Контроль акселерометра</source>
        <translation>Контроль акселерометра</translation>
    </message>
    <message>
        <source>Контроль датчика скорости/пути</source>
        <translation>Контроль датчика швидкості/шляху</translation>
    </message>
    <message>
        <source>Короткие вспышки</source>
        <translation>Короткі спалахи</translation>
    </message>
    <message>
        <source>Круглосуточный</source>
        <translation>Цілодобовий</translation>
    </message>
    <message>
        <source>МКПП</source>
        <translation>МКПП</translation>
    </message>
    <message>
        <source>Макс. время включения аудиопорта</source>
        <translation>Макс. час увімкнення аудіопорту</translation>
    </message>
    <message>
        <source>Максимальное время прогрева свечей накала</source>
        <translation>Макс. час прогріву свічок розжарювання</translation>
    </message>
    <message>
        <source>Максимальное время работы двигателя</source>
        <translation>Макс. час роботи двигуна</translation>
    </message>
    <message>
        <source>Метод контроля работы двигателя</source>
        <translation>Спосіб контролю роботи двигуна</translation>
    </message>
    <message>
        <source>Наклон - предупреждение</source>
        <translation>Нахил - попередження</translation>
    </message>
    <message>
        <source>Наклон - тревога</source>
        <translation>Нахил - тривога</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Не заводить</source>
        <translation>Не заводити</translation>
    </message>
    <message>
        <source>Не отключать</source>
        <translation>Не вимикати</translation>
    </message>
    <message>
        <source>Не отправлять</source>
        <translation>Не надсилати</translation>
    </message>
    <message>
        <source>Неисправность</source>
        <translation>Несправність</translation>
    </message>
    <message>
        <source>Немедленный</source>
        <translation>Миттєвий</translation>
    </message>
    <message>
        <source>Непрерывный</source>
        <translation>Безперервний</translation>
    </message>
    <message>
        <source>Номер 1</source>
        <translation>Номер 1</translation>
    </message>
    <message>
        <source>Номер 1: DTMF доступ</source>
        <translation>Номер 1: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 1: SMS доступ</source>
        <translation>Номер 1: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 1: Отправка баланса</source>
        <translation>Номер 1: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 1: Реакция на звонок</source>
        <translation>Номер 1: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 1: Телефонный номер</source>
        <translation>Номер 1: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 2</source>
        <translation>Номер 2</translation>
    </message>
    <message>
        <source>Номер 2: DTMF доступ</source>
        <translation>Номер 2: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 2: SMS доступ</source>
        <translation>Номер 2: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 2: Отправка баланса</source>
        <translation>Номер 2: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 2: Реакция на звонок</source>
        <translation>Номер 2: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 2: Телефонный номер</source>
        <translation>Номер 2: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 3</source>
        <translation>Номер 3</translation>
    </message>
    <message>
        <source>Номер 3: DTMF доступ</source>
        <translation>Номер 3: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 3: SMS доступ</source>
        <translation>Номер 3: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 3: Отправка баланса</source>
        <translation>Номер 3: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 3: Реакция на звонок</source>
        <translation>Номер 3: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 3: Телефонный номер</source>
        <translation>Номер 3: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 4</source>
        <translation>Номер 4</translation>
    </message>
    <message>
        <source>Номер 4: DTMF доступ</source>
        <translation>Номер 4: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 4: SMS доступ</source>
        <translation>Номер 4: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 4: Отправка баланса</source>
        <translation>Номер 4: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 4: Реакция на звонок</source>
        <translation>Номер 4: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 4: Телефонный номер</source>
        <translation>Номер 4: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 5</source>
        <translation>Номер 5</translation>
    </message>
    <message>
        <source>Номер 5: DTMF доступ</source>
        <translation>Номер 5: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 5: SMS доступ</source>
        <translation>Номер 5: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 5: Отправка баланса</source>
        <translation>Номер 5: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 5: Реакция на звонок</source>
        <translation>Номер 5: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 5: Телефонный номер</source>
        <translation>Номер 5: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 6</source>
        <translation>Номер 6</translation>
    </message>
    <message>
        <source>Номер 6: DTMF доступ</source>
        <translation>Номер 6: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 6: SMS доступ</source>
        <translation>Номер 6: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 6: Отправка баланса</source>
        <translation>Номер 6: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 6: Реакция на звонок</source>
        <translation>Номер 6: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 6: Телефонный номер</source>
        <translation>Номер 6: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 7</source>
        <translation>Номер 7</translation>
    </message>
    <message>
        <source>Номер 7: DTMF доступ</source>
        <translation>Номер 7: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 7: SMS доступ</source>
        <translation>Номер 7: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 7: Отправка баланса</source>
        <translation>Номер 7: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 7: Реакция на звонок</source>
        <translation>Номер 7: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 7: Телефонный номер</source>
        <translation>Номер 7: Номер телефону</translation>
    </message>
    <message>
        <source>Номер 8</source>
        <translation>Номер 8</translation>
    </message>
    <message>
        <source>Номер 8: DTMF доступ</source>
        <translation>Номер 8: Доступ DTMF</translation>
    </message>
    <message>
        <source>Номер 8: SMS доступ</source>
        <translation>Номер 8: Доступ SMS</translation>
    </message>
    <message>
        <source>Номер 8: Отправка баланса</source>
        <translation>Номер 8: Надсилання балансу</translation>
    </message>
    <message>
        <source>Номер 8: Реакция на звонок</source>
        <translation>Номер 8: Реакція на дзвінок</translation>
    </message>
    <message>
        <source>Номер 8: Телефонный номер</source>
        <translation>Номер 8: Номер телефону</translation>
    </message>
    <message>
        <source>Объем - предупреждение</source>
        <translation>Об&apos;єм - попередження</translation>
    </message>
    <message>
        <source>Объем - тревога</source>
        <translation>Об&apos;єм - тривога</translation>
    </message>
    <message>
        <source>Остановка двигателя</source>
        <translation>Зупинка двигуна</translation>
    </message>
    <message>
        <source>Остановка двигателя под охраной</source>
        <translation>Зупинка двигуна під охороною</translation>
    </message>
    <message>
        <source>Отбой звонка</source>
        <translation>Скидання дзвінка</translation>
    </message>
    <message>
        <source>Отключать</source>
        <translation>Вимикати</translation>
    </message>
    <message>
        <source>Отключен</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Открытие ЦЗ</source>
        <translation>Відмикання ЦЗ</translation>
    </message>
    <message>
        <source>Открытие багажника</source>
        <translation>Відкриття багажника</translation>
    </message>
    <message>
        <source>Отмена тревоги</source>
        <translation>Скасування тривоги</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗ Выход</source>
        <translation>Відмикання ЦЗ: вихід</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииДвигателя</source>
        <translation>Відмикати ЦЗ при вимкненні двигуна</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприВключенииЗажигания</source>
        <translation>Відмикати ЦЗ при вимкненні запалювання</translation>
    </message>
    <message>
        <source>ОтпираниеЦЗприСнятии</source>
        <translation>Відмикати ЦЗ при знятті з охорони</translation>
    </message>
    <message>
        <source>Отправка SMS</source>
        <translation>Надсилання SMS</translation>
    </message>
    <message>
        <source>Отправлять</source>
        <translation>Надсилати</translation>
    </message>
    <message>
        <source>ПЗ до постановки под охрану (АКПП)</source>
        <translation>Паркування до постановки (АКПП)</translation>
    </message>
    <message>
        <source>Падение бортовой сети</source>
        <translation>Падіння бортової мережі</translation>
    </message>
    <message>
        <source>Падение сигнала GSM-сети</source>
        <translation>Втрата сигналу мережі GSM</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Пассивная постановка</source>
        <translation>Пасивна постановка</translation>
    </message>
    <message>
        <source>Перепостановка</source>
        <translation>Повторна постановка</translation>
    </message>
    <message>
        <source>Периодический</source>
        <translation>Періодичний</translation>
    </message>
    <message>
        <source>Периодичность отправки каждые</source>
        <translation>Надсилати кожні</translation>
    </message>
    <message>
        <source>Питание датчиков при снятии с охраны</source>
        <translation>Живлення датчиків при знятті з охорони</translation>
    </message>
    <message>
        <source>По порогу</source>
        <translation>За порогом</translation>
    </message>
    <message>
        <source>Подбор кода</source>
        <translation>Підбір коду</translation>
    </message>
    <message>
        <source>Поддержка зажигания</source>
        <translation>Підтримка запалювання</translation>
    </message>
    <message>
        <source>Подряд</source>
        <translation>Поспіль</translation>
    </message>
    <message>
        <source>Подтверждение SMS-команд сообщением о состоянии системы</source>
        <translation>Підтверджувати SMS-команди звітом про стан</translation>
    </message>
    <message>
        <source>Подтверждение запуска</source>
        <translation>Підтвердження запуску</translation>
    </message>
    <message>
        <source>Подтверждение постановки/снятия</source>
        <translation>Підтвердження постановки/зняття</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Полярность аварийного давления масла</source>
        <translation>Полярність аварійного тиску оливи</translation>
    </message>
    <message>
        <source>Попыток завести двигатель</source>
        <translation>Спроб запустити двигун</translation>
    </message>
    <message>
        <source>Последовательный</source>
        <translation>Послідовний</translation>
    </message>
    <message>
        <source>Постановка импульсом</source>
        <translation>Постановка імпульсом</translation>
    </message>
    <message>
        <source>Постановка импульсом с подтв.</source>
        <translation>Постановка імпульсом з підтв.</translation>
    </message>
    <message>
        <source>Постановка парным импульсом</source>
        <translation>Постановка парним імпульсом</translation>
    </message>
    <message>
        <source>Постановка парным импульсом с подтверждением</source>
        <translation>Постановка парним імпульсом з підтвердженням</translation>
    </message>
    <message>
        <source>Постановка/снятие</source>
        <translation>Постановка/зняття</translation>
    </message>
    <message>
        <source>Постановка/снятие импульсом</source>
        <translation>Постановка/зняття імпульсом</translation>
    </message>
    <message>
        <source>Постановка/снятие уровнем</source>
        <translation>Постановка/зняття рівнем</translation>
    </message>
    <message>
        <source>Постановка: Под охрану</source>
        <translation>Постановка: Під охорону</translation>
    </message>
    <message>
        <source>Постановка: С пропуском</source>
        <translation>Постановка: З обходом</translation>
    </message>
    <message>
        <source>Постоянная</source>
        <translation>Постійна</translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 1</source>
        <translation>Перевищення дозволеної швидкості 1</translation>
    </message>
    <message>
        <source>Превышение разрешенной скорости 2</source>
        <translation>Перевищення дозволеної швидкості 2</translation>
    </message>
    <message>
        <source>При неготовности свечей накала</source>
        <translation>При неготовності свічок розжарювання</translation>
    </message>
    <message>
        <source>Приоритет отправки SMS извещений</source>
        <translation>Пріоритет SMS-сповіщень</translation>
    </message>
    <message>
        <source>Прогрессивная добавка</source>
        <translation>Прогресивна добавка</translation>
    </message>
    <message>
        <source>Разрешить работу в роуминге</source>
        <translation>Дозволити роумінг</translation>
    </message>
    <message>
        <source>Режим RFID-иммобилайзера</source>
        <translation>Режим RFID-іммобілайзера</translation>
    </message>
    <message>
        <source>Режим доступа</source>
        <translation>Режим доступу</translation>
    </message>
    <message>
        <source>Режим отправки состояния баланса</source>
        <translation>Режим надсилання балансу</translation>
    </message>
    <message>
        <source>Режим первого включения</source>
        <translation>Режим першого увімкнення</translation>
    </message>
    <message>
        <source>Режим работы GPS</source>
        <translation>Режим роботи GPS</translation>
    </message>
    <message>
        <source>Режим реле обхода иммобилайзера</source>
        <translation>Режим реле обходу іммобілайзера</translation>
    </message>
    <message>
        <source>Режим транзисторного выхода</source>
        <translation>Режим транзисторного виходу</translation>
    </message>
    <message>
        <source>Резервная батарея: Восстановление</source>
        <translation>Резервна батарея: Відновлення</translation>
    </message>
    <message>
        <source>Резервная батарея: Падение</source>
        <translation>Резервна батарея: Падіння</translation>
    </message>
    <message>
        <source>Резервный аккумулятор заряжен</source>
        <translation>Резервний акумулятор заряджений</translation>
    </message>
    <message>
        <source>Резервный аккумулятор разряжен</source>
        <translation>Резервний акумулятор розряджений</translation>
    </message>
    <message>
        <source>С задержкой</source>
        <translation>Із затримкою</translation>
    </message>
    <message>
        <source>С зарегистрированных</source>
        <translation>З зареєстрованих</translation>
    </message>
    <message>
        <source>С любых номеров</source>
        <translation>З будь-яких номерів</translation>
    </message>
    <message>
        <source>Световая индикация постановок и снятий</source>
        <translation>Світлова індикація постановок і зняттів</translation>
    </message>
    <message>
        <source>Световая индикация предупреждений</source>
        <translation>Світлова індикація попереджень</translation>
    </message>
    <message>
        <source>Световая индикация работы двигателя</source>
        <translation>Світлова індикація роботи двигуна</translation>
    </message>
    <message>
        <source>Световая индикация тревог</source>
        <translation>Світлова індикація тривог</translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Восстановление</source>
        <translation>Сигнал мережі GSM: Відновлення</translation>
    </message>
    <message>
        <source>Сигнал GSM сети: Падение</source>
        <translation>Сигнал мережі GSM: Падіння</translation>
    </message>
    <message>
        <source>Сирена</source>
        <translation>Сирена</translation>
    </message>
    <message>
        <source>Системные</source>
        <translation>Системні</translation>
    </message>
    <message>
        <source>Скорость1 (второе значение)</source>
        <translation>Швидкість 1 (друге значення)</translation>
    </message>
    <message>
        <source>Скорость1 (первое значение)</source>
        <translation>Швидкість 1 (перше значення)</translation>
    </message>
    <message>
        <source>Скорость2 (второе значение)</source>
        <translation>Швидкість 2 (друге значення)</translation>
    </message>
    <message>
        <source>Скорость2 (первое значение)</source>
        <translation>Швидкість 2 (перше значення)</translation>
    </message>
    <message>
        <source>Сначала SMS</source>
        <translation>Спочатку SMS</translation>
    </message>
    <message>
        <source>Снятие импульсом</source>
        <translation>Зняття імпульсом</translation>
    </message>
    <message>
        <source>Снятие импульсом с подтв.</source>
        <translation>Зняття імпульсом з підтв.</translation>
    </message>
    <message>
        <source>Снятие парным импульсом</source>
        <translation>Зняття парним імпульсом</translation>
    </message>
    <message>
        <source>Снятие парным импульсом с подтверждением</source>
        <translation>Зняття парним імпульсом з підтвердженням</translation>
    </message>
    <message>
        <source>Снятие с охраны</source>
        <translation>Зняття з охорони</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Спящий</source>
        <translation>Сплячий</translation>
    </message>
    <message>
        <source>Сработка</source>
        <translation>Спрацювання</translation>
    </message>
    <message>
        <source>Сработка в движении разово</source>
        <translation>Разово під час руху</translation>
    </message>
    <message>
        <source>Сработка при каждом движении</source>
        <translation>При кожному русі</translation>
    </message>
    <message>
        <source>Срез</source>
        <translation>Спад</translation>
    </message>
    <message>
        <source>Старт двигателя</source>
        <translation>Старт двигуна</translation>
    </message>
    <message>
        <source>Старт/стоп двигателя</source>
        <translation>Старт/стоп двигуна</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Стоп двигателя</source>
        <translation>Стоп двигуна</translation>
    </message>
    <message>
        <source>Строка проверки баланса</source>
        <translation>Рядок перевірки балансу</translation>
    </message>
    <message>
        <source>Счетчик событий</source>
        <translation>Лічильник подій</translation>
    </message>
    <message>
        <source>Тахометр</source>
        <translation>Тахометр</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Телефонный номер</source>
        <translation>Номер телефону</translation>
    </message>
    <message>
        <source>Темература подогрева SIM (второе значение)</source>
        <translation>Температура обігріву SIM (друге значення)</translation>
    </message>
    <message>
        <source>Темература подогрева SIM (первое значение)</source>
        <translation>Температура обігріву SIM (перше значення)</translation>
    </message>
    <message>
        <source>Тип КПП</source>
        <translation>Тип КПП</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Тип двигуна</translation>
    </message>
    <message>
        <source>Тихая тревога</source>
        <translation>Тиха тривога</translation>
    </message>
    <message>
        <source>Тональные сигналы</source>
        <translation>Тональні сигнали</translation>
    </message>
    <message>
        <source>Уведомления</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Удар - предупреждение</source>
        <translation>Удар - попередження</translation>
    </message>
    <message>
        <source>Удар - тревога</source>
        <translation>Удар - тривога</translation>
    </message>
    <message>
        <source>Универсальный</source>
        <translation>Універсальний</translation>
    </message>
    <message>
        <source>Управление замком I-relay</source>
        <translation>Керування замком I-relay</translation>
    </message>
    <message>
        <source>Управление модулем ECM</source>
        <translation>Керування модулем ECM</translation>
    </message>
    <message>
        <source>Уровень динамика</source>
        <translation>Рівень динаміка</translation>
    </message>
    <message>
        <source>Уровень критичного баланса</source>
        <translation>Критичний рівень балансу</translation>
    </message>
    <message>
        <source>Уровень микрофона</source>
        <translation>Рівень мікрофона</translation>
    </message>
    <message>
        <source>Формат Координат</source>
        <translation>Формат координат</translation>
    </message>
    <message>
        <source>Фронт</source>
        <translation>Фронт</translation>
    </message>
    <message>
        <source>Циклический</source>
        <translation>Циклічний</translation>
    </message>
    <message>
        <source>грн</source>
        <translation>грн</translation>
    </message>
    <message>
        <source>мин</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>раз</translation>
    </message>
    <message>
        <source>с</source>
        <translation>с</translation>
    </message>
    <message>
        <source>снятий с охраны</source>
        <translation>знять з охорони</translation>
    </message>
    <message>
        <source>шт</source>
        <translation>шт</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Полярность сработки</source>
        <translation>Полярність</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Внешние двухзонные датчики</source>
        <translation>Зовнішні двозонні датчики</translation>
    </message>
    <message>
        <source>Датчик удара</source>
        <translation>Датчик удару</translation>
    </message>
    <message>
        <source>Датчик объема</source>
        <translation>Датчик об&apos;єму</translation>
    </message>
    <message>
        <source>Питание при снятии с охраны</source>
        <translation>Живлення при знятті з охорони</translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation>Налаштування акселерометра</translation>
    </message>
    <message>
        <source>Датчик наклона и перемещения</source>
        <translation>Датчик нахилу та переміщення</translation>
    </message>
    <message>
        <source>Порог предупреждения</source>
        <translation>Поріг попередження</translation>
    </message>
    <message>
        <source>Порог тревоги</source>
        <translation>Поріг тривоги</translation>
    </message>
    <message>
        <source>Градусы наклона</source>
        <translation>Нахил, градуси</translation>
    </message>
    <message>
        <source>Встроенный датчик удара</source>
        <translation>Вбудований датчик удару</translation>
    </message>
    <message>
        <source>Напряжения</source>
        <translation>Напруги</translation>
    </message>
    <message>
        <source>Бортовое напряжение</source>
        <translation>Бортова напруга</translation>
    </message>
    <message>
        <source>Резервная батарея</source>
        <translation>Резервна батарея</translation>
    </message>
    <message>
        <source>Другие</source>
        <translation>Інші</translation>
    </message>
    <message>
        <source>Режим выхода:</source>
        <translation>Режим виходу:</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Очистити таблицю</translation>
    </message>
    <message>
        <source>Зарегистрированные номера</source>
        <translation>Зареєстровані номери</translation>
    </message>
    <message>
        <source>Реакция на звонок</source>
        <translation>Реакція на дзвінок</translation>
    </message>
    <message>
        <source>SMS доступ</source>
        <translation>Доступ SMS</translation>
    </message>
    <message>
        <source>DTMF доступ</source>
        <translation>Доступ DTMF</translation>
    </message>
    <message>
        <source>Аудиопорт</source>
        <translation>Аудіопорт</translation>
    </message>
    <message>
        <source>Уровнь микрофона</source>
        <translation>Рівень мікрофона</translation>
    </message>
    <message>
        <source>Уровнь динамика</source>
        <translation>Рівень динаміка</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Ключі</translation>
    </message>
    <message>
        <source>Код доступа VALET</source>
        <translation>Код доступу VALET</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Постановка</source>
        <translation>Постановка</translation>
    </message>
    <message>
        <source>Время на выход (задержка постановки)</source>
        <translation>Час на вихід (затримка постановки)</translation>
    </message>
    <message>
        <source>Задержка постановки 2-уровневых датчиков</source>
        <translation>Затримка постановки 2-рівневих датчиків</translation>
    </message>
    <message>
        <source>Извещение сиреной</source>
        <translation>Сповіщення сиреною</translation>
    </message>
    <message>
        <source>постановка</source>
        <translation>постановка</translation>
    </message>
    <message>
        <source>постановка с нарушенными зонами</source>
        <translation>постановка з порушеними зонами</translation>
    </message>
    <message>
        <source>запуск задержки на вход (при открытии двери)</source>
        <translation>запуск затримки на вхід (відчинення дверей)</translation>
    </message>
    <message>
        <source>снятие (без тревог за период охраны)</source>
        <translation>зняття (без тривог за час охорони)</translation>
    </message>
    <message>
        <source>снятие после тревоги</source>
        <translation>зняття після тривоги</translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation>попередження</translation>
    </message>
    <message>
        <source>тревоги</source>
        <translation>тривоги</translation>
    </message>
    <message>
        <source>Управление ЦЗ</source>
        <translation>Керування ЦЗ</translation>
    </message>
    <message>
        <source>Запирать ЦЗ при</source>
        <translation>Замикати ЦЗ при</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>постановке под охрану</source>
        <translation>постановці під охорону</translation>
    </message>
    <message>
        <source>пассивной постановке</source>
        <translation>пасивній постановці</translation>
    </message>
    <message>
        <source>включении зажигания</source>
        <translation>увімкненні запалювання</translation>
    </message>
    <message>
        <source>включении двигателя</source>
        <translation>увімкненні двигуна</translation>
    </message>
    <message>
        <source>начале движения</source>
        <translation>початку руху</translation>
    </message>
    <message>
        <source>закрытии багажника под охраной</source>
        <translation>закритті багажника під охороною</translation>
    </message>
    <message>
        <source>Отпирать ЦЗ при</source>
        <translation>Відмикати ЦЗ при</translation>
    </message>
    <message>
        <source>снятии с охраны</source>
        <translation>знятті з охорони</translation>
    </message>
    <message>
        <source>выключении зажигания</source>
        <translation>вимкненні запалювання</translation>
    </message>
    <message>
        <source>выключении двигателя</source>
        <translation>вимкненні двигуна</translation>
    </message>
    <message>
        <source>Номера телефонов</source>
        <translation>Номери телефонів</translation>
    </message>
    <message>
        <source>Отправлять баланс</source>
        <translation>Надсилати баланс</translation>
    </message>
    <message>
        <source>Отправка баланса</source>
        <translation>Надсилання балансу</translation>
    </message>
    <message>
        <source>Обогрев SIM-карты при отрицательных температурах</source>
        <translation>Обігрів SIM-картки при мінусових температурах</translation>
    </message>
    <message>
        <source>Разрешить обогрев</source>
        <translation>Дозволити обігрів</translation>
    </message>
    <message>
        <source>50%    мощности</source>
        <translation>50%    потужності</translation>
    </message>
    <message>
        <source>100%  мощности</source>
        <translation>100%  потужності</translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Извещения</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Способ перебора попыток</source>
        <translation>Порядок спроб</translation>
    </message>
    <message>
        <source>Время реакции на пропадание GSM</source>
        <translation>Час реакції на втрату GSM</translation>
    </message>
    <message>
        <source>Формат координат</source>
        <translation>Формат координат</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Порог превышения скорости 1</source>
        <translation>Поріг перевищення швидкості 1</translation>
    </message>
    <message>
        <source>Порог восстановления скорости 1</source>
        <translation>Поріг відновлення швидкості 1</translation>
    </message>
    <message>
        <source>Порог превышения скорости 2</source>
        <translation>Поріг перевищення швидкості 2</translation>
    </message>
    <message>
        <source>Порог восстановления скорости 2</source>
        <translation>Поріг відновлення швидкості 2</translation>
    </message>
    <message>
        <source>Холостые обороты двигателя</source>
        <translation>Холості оберти двигуна</translation>
    </message>
    <message>
        <source>Двигатель</source>
        <translation>Двигун</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Световая индикация</source>
        <translation>Світлова індикація</translation>
    </message>
    <message>
        <source>Работы двигателя</source>
        <translation>Роботи двигуна</translation>
    </message>
    <message>
        <source>Постановок и снятий</source>
        <translation>Постановок і зняттів</translation>
    </message>
    <message>
        <source>Предупреждений</source>
        <translation>Попереджень</translation>
    </message>
    <message>
        <source>Тревог</source>
        <translation>Тривог</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Приховати</translation>
    </message>
    <message>
        <source>да</source>
        <translation>так</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>км/год</translation>
    </message>
    <message>
        <source>вне шкалы</source>
        <translation>поза шкалою</translation>
    </message>
    <message>
        <source>условие движения</source>
        <translation>умова руху</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Резервная копия конфигурации: </source>
        <translation>Резервна копія конфігурації: </translation>
    </message>
    <message>
        <source>Версия ПО: </source>
        <translation>Версія ПЗ: </translation>
    </message>
    <message>
        <source>Версия модема: </source>
        <translation>Версія модему: </translation>
    </message>
    <message>
        <source>резервных копий конфигурации устройства с IMEI &quot;%1&quot; нет</source>
        <translation>резервних копій конфігурації пристрою з IMEI &quot;%1&quot; немає</translation>
    </message>
    <message>
        <source>Восстанавливается %1</source>
        <translation>Відновлюється %1</translation>
    </message>
    <message>
        <source>Зафиксируйте плату верхней стороной вверх</source>
        <translation>Зафіксуйте плату верхнім боком догори</translation>
    </message>
    <message>
        <source>Зафиксируйте плату нижней стороной вверх</source>
        <translation>Зафіксуйте плату нижнім боком догори</translation>
    </message>
    <message>
        <source>Зафиксируйте плату правым ребром вверх</source>
        <translation>Зафіксуйте плату правим ребром догори</translation>
    </message>
    <message>
        <source>Зафиксируйте плату левым ребром вверх</source>
        <translation>Зафіксуйте плату лівим ребром догори</translation>
    </message>
    <message>
        <source>Зафиксируйте плату передним ребром вверх</source>
        <translation>Зафіксуйте плату переднім ребром догори</translation>
    </message>
    <message>
        <source>Зафиксируйте плату задним ребром вверх</source>
        <translation>Зафіксуйте плату заднім ребром догори</translation>
    </message>
    <message>
        <source>Будет выполнена калибровка встроенного акселерометра.
Заводские настройки при этом будут утеряны.
</source>
        <translation>Буде виконано калібрування вбудованого акселерометра.
Заводські налаштування при цьому буде втрачено.
</translation>
    </message>
    <message>
        <source>шаг %1 из 6: %2 и нажмите Enter</source>
        <translation>крок %1 з 6: %2 і натисніть Enter</translation>
    </message>
    <message>
        <source>порта &quot;%1&quot; нет (см. ports)</source>
        <translation>порту &quot;%1&quot; немає (див. ports)</translation>
    </message>
    <message>
        <source>журнал работ не дописан: </source>
        <translation>журнал робіт не дописано: </translation>
    </message>
    <message>
        <source>Помощник порта:
  doctor [--port P]         что мешает работать с портом P (по умолчанию — со всеми
                            портами) и как это исправить; код выхода 0, если порт готов
                            к работе, 1, если нет
</source>
        <translation>Помічник порту:
  doctor [--port P]         що заважає працювати з портом P (типово — з усіма
                            портами) і як це виправити; код виходу 0, якщо порт готовий
                            до роботи, 1, якщо ні
</translation>
    </message>
    <message>
        <source>; команда прервана, файлы не изменены</source>
        <translation>; команду перервано, файли не змінено</translation>
    </message>
    <message>
        <source>внутренняя ошибка: </source>
        <translation>внутрішня помилка: </translation>
    </message>
    <message>
        <source>внутренняя ошибка</source>
        <translation>внутрішня помилка</translation>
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
        <translation>Використання: zelmar720-cli КОМАНДА [АРГУМЕНТИ]

Команди з файлами конфігурації (.720):
  new ФАЙЛ [--factory-code NNNN]
                            записати у ФАЙЛ заводську конфігурацію; NNNN — заводський
                            код VALET і пароль доступу (типово 1234)
  show ФАЙЛ [--json] [--secrets] [--changed [--base БАЗА]]
                            усі налаштування за вкладками: ім&apos;я, підпис, значення; --json для
                            програм; пароль і код VALET видно лише з --secrets;
                            --changed — лише відмінні від заводських (або від файлу БАЗА)
  set ФАЙЛ ІМ&apos;Я=ЗНАЧЕННЯ…   змінити налаштування, як у вікні, і зберегти ФАЙЛ; за
                            неприпустимого значення файл не змінюється
  check ФАЙЛ [--fix]        перелічити налаштування, які виправляються під час завантаження, і
                            значення поза шкалою (код виходу 3, якщо такі є); --fix
                            записує виправлену конфігурацію у ФАЙЛ
  diff ФАЙЛ1 ФАЙЛ2          налаштування, значення яких різняться (код виходу 3, якщо
                            такі є)
  dump ФАЙЛ                 байти конфігурації в шістнадцятковому вигляді
  help                      ця довідка

Імена налаштувань — ті, що виводить show: InputMode1, BoardVoltageFault, ...; клітинки таблиць:
Action.E.O (подія E 0..38, вихід O 1..6), OutputCondition.O, Notify.E.N (номер N 1..8),
Sms.E. Числа пишуться з крапкою або комою, пункти — текстом або номером, прапорці — так/ні.
</translation>
    </message>
    <message>
        <source>заводской код %1 — не четыре цифры</source>
        <translation>заводський код %1 — не чотири цифри</translation>
    </message>
    <message>
        <source>%1 — не ИМЯ=ЗНАЧЕНИЕ</source>
        <translation>%1 — не ІМ&apos;Я=ЗНАЧЕННЯ</translation>
    </message>
    <message>
        <source>настройки %1 нет (см. show)</source>
        <translation>налаштування %1 немає (див. show)</translation>
    </message>
    <message>
        <source>; файл не изменён</source>
        <translation>; файл не змінено</translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation>невідома команда %1</translation>
    </message>
    <message>
        <source>--limit — число от 1 до %1: %2</source>
        <translation>--limit — число від 1 до %1: %2</translation>
    </message>
    <message>
        <source>Хранится резервных копий на блок: </source>
        <translation>Зберігається резервних копій на блок: </translation>
    </message>
    <message>
        <source>повреждённых строк журнала пропущено: </source>
        <translation>пошкоджених рядків журналу пропущено: </translation>
    </message>
    <message>
        <source>IMEI — от 1 до 20 цифр: </source>
        <translation>IMEI — від 1 до 20 цифр: </translation>
    </message>
    <message>
        <source>Отчёт для поддержки:
  report -o ФАЙЛ.zip [--config ФАЙЛ.720]
                            собрать в архив версию программы, журнал трассировки, последний
                            обмен с устройством и журнал работ (без данных конфигурации и
                            кодов ключей) и, с --config, конфигурацию со скрытыми номерами
                            телефонов, кодами ключей, паролем и кодом VALET
</source>
        <translation>Звіт для підтримки:
  report -o ФАЙЛ.zip [--config ФАЙЛ.720]
                            зібрати в архів версію програми, журнал трасування, останній
                            обмін із пристроєм і журнал робіт (без даних конфігурації та
                            кодів ключів) і, з --config, конфігурацію з прихованими номерами
                            телефонів, кодами ключів, паролем і кодом VALET
</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти звіт &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation>Звіт збережено: </translation>
    </message>
    <message>
        <source>успешно</source>
        <translation>успішно</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>; ни одно устройство не тронуто</source>
        <translation>; жоден пристрій не змінено</translation>
    </message>
    <message>
        <source>нет ни одного порта (см. ports)</source>
        <translation>немає жодного порту (див. ports)</translation>
    </message>
    <message>
        <source>Ожидание устройств; Ctrl-C — завершить</source>
        <translation>Очікування пристроїв; Ctrl-C — завершити</translation>
    </message>
    <message>
        <source>Устройств: %1, успешно: %2, с ошибкой: %3</source>
        <translation>Пристроїв: %1, успішно: %2, з помилкою: %3</translation>
    </message>
    <message>
        <source>; файл не записан</source>
        <translation>; файл не записано</translation>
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
        <translation>Файли налаштувань (JSON):
  export ФАЙЛ -o ФАЙЛ.json  усі налаштування з їхніми значеннями, як їх виводить show (пароль і
                            код VALET теж), у JSON: {&quot;format&quot;: &quot;zelmar720-settings&quot;,
                            &quot;version&quot;: 1, &quot;settings&quot;: {&quot;ІМ&apos;Я&quot;: &quot;ЗНАЧЕННЯ&quot;, ...}}; файл
                            доступний лише власнику
  import ФАЙЛ.json -o ФАЙЛ.720 [--base БАЗА]
                            заводська конфігурація (або файл БАЗА), у яку введено
                            названі у ФАЙЛ.json налаштування, як це робить set; за
                            неприпустимого значення ФАЙЛ не записується; значення,
                            які не можна ввести (див. check), export не переносить
</translation>
    </message>
    <message>
        <source>; исправьте их (check --fix, set)</source>
        <translation>; виправте їх (check --fix, set)</translation>
    </message>
    <message>
        <source>файл, из которого читают, не перезаписывается</source>
        <translation>файл, з якого читають, не перезаписується</translation>
    </message>
    <message>
        <source>--slot — номер ключа от 1 до 10: &quot;%1&quot;</source>
        <translation>--slot — номер ключа від 1 до 10: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: export пишет файл настроек, его имя оканчивается на .json</source>
        <translation>&quot;%1&quot;: export записує файл налаштувань, його ім&apos;я закінчується на .json</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: import пишет конфигурацию, её имя не оканчивается на .json</source>
        <translation>&quot;%1&quot;: import записує конфігурацію, її ім&apos;я не закінчується на .json</translation>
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
        <translation>Багато пристроїв одразу:
  provision --template ШАБЛОН [--values ТАБЛИЦЯ.csv]
            [--ports P1,P2,...|--all-ports|--watch] [--report ЗВІТ.csv] [--dry-run]
                            кожен підключений пристрій (усі одночасно): розпізнати,
                            зчитати в резервну копію, записати шаблон із рядком таблиці
                            за IMEI (стовпець IMEI, решта — імена налаштувань, як у set),
                            прочитати назад для порівняння, записати в журнал робіт;
                            --watch — і ті, що підключать пізніше, до Ctrl-C; --dry-run —
                            усе, крім запису, з переліком налаштувань, які зміняться;
                            код виходу 0, лише якщо всі пристрої успішно; ШАБЛОН —
                            файл, якщо такий є, якщо в ньому є &quot;/&quot; або він закінчується
                            на .720 чи .json, інакше ім&apos;я шаблону (див. templates)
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
        <translation>Лист налаштувань для клієнта і майстерні:
  sheet ФАЙЛ -o ФАЙЛ.pdf [--mask-phones] [--workshop НАЗВА] [--technician ІМʼЯ]
                            PDF (A4) з відмінними від заводських налаштуваннями ФАЙЛУ
                            (.720 або .json), зайнятими комірками ключів і телефонами;
                            коди ключів, пароль і код VALET не виводяться; --mask-phones
                            приховує номери, крім двох останніх цифр
</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: sheet пишет PDF, его имя оканчивается на .pdf</source>
        <translation>&quot;%1&quot;: sheet записує PDF, його назва закінчується на .pdf</translation>
    </message>
    <message>
        <source>В устройстве изменится (значение в устройстве | значение в файле):</source>
        <translation>У пристрої зміниться (значення в пристрої | значення у файлі):</translation>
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
        <translation>Команди з пристроєм (--port: ім&apos;я зі списку ports, постійне ім&apos;я адаптера або шлях до
термінала):
  ports                              послідовні порти: ім&apos;я, шлях і опис
                                     адаптера через табуляцію
  info --port P                      версія ПЗ, версія модему та IMEI
  read --port P -o ФАЙЛ [--verify]   зчитати конфігурацію у ФАЙЛ; файл пишеться,
                                     лише якщо читання пройшло повністю; з --verify
                                     конфігурація читається двічі й порівнюється
  diff --port P ФАЙЛ                 зчитати конфігурацію і вивести, чим вона відрізняється
                                     від ФАЙЛУ, як diff двох файлів (пристрій першим);
                                     код виходу 0 — відмінностей немає, 3 — є, 1 — помилка
  write --port P ФАЙЛ [--no-verify]  записати конфігурацію з ФАЙЛУ в пристрій і
                                     прочитати назад для порівняння (без порівняння
                                     з --no-verify)
  restore --port P [ФАЙЛ | --backup N]
                                     записати в пристрій ФАЙЛ, типово останню
                                     резервну копію його конфігурації з будь-якого робочого
                                     місця (див. backups) або копію номер N зі спільного
                                     сховища записів
  firmware --port P ФАЙЛ.bin [--yes] оновити програмне забезпечення пристрою; спершу
                                     виводяться пристрій і файл (розмір, дата, SHA-256),
                                     а на терміналі запитується &quot;y&quot; (не з --yes)
  register-key --port P --slot N     вивести код (12 шістнадцяткових цифр) піднесеного
                                     брелока для ключа N (1..10); Ctrl-C скасовує
  check-engine --port P              визначити холості оберти двигуна
  calibrate --port P                 калібрування акселерометра в шести положеннях
  --quiet                            без індикатора ходу
Налагоджувальні повідомлення пристрою виводяться в потік помилок у міру надходження. Ctrl-C
скасовує команду; розпочата перевірка прошивки йде до кінця. Перед записом конфігурації
та оновленням прошивки конфігурація пристрою зберігається в резервну копію; кожна
робота з пристроєм записується в журнал робіт (див. backups, history).
</translation>
    </message>
    <message>
        <source>--backup — номер резервной копии (см. backups): &quot;%1&quot;</source>
        <translation>--backup — номер резервної копії (див. backups): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>резервной копии номер %1 устройства с IMEI &quot;%2&quot; нет в общем хранилище записей</source>
        <translation>резервної копії номер %1 пристрою з IMEI &quot;%2&quot; немає у спільному сховищі записів</translation>
    </message>
    <message>
        <source>--records: нужен URL общего хранилища записей</source>
        <translation>--records: потрібен URL спільного сховища записів</translation>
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
        <translation>Резервні копії та журнал робіт (у файлах цього комп&apos;ютера або в спільному сховищі
записів: --records URL або змінна ZELMAR720_RECORDS, наприклад
postgresql://installer@db.example/records; пароль — у ~/.pgpass):
  backups [--imei N]        резервні копії конфігурацій блоків, нові першими: IMEI,
                            час, файл (у спільному сховищі: #номер і робоче місце)
  backups --limit N         зберігати не більше N (1..100000) останніх копій кожного блока,
                            для вікна та командного рядка; типово 50
  history [--imei N] [--json]
                            журнал робіт з блоками: час, IMEI, версія прошивки, робота,
                            результат, повідомлення, SHA-256 образу і що з ним сталося
                            (зчитано, записано або надіслано без підтвердження), у спільному
                            сховищі також робоче місце з користувачем; з --json
                            об&apos;єкт {&quot;records&quot;: [...], &quot;skipped&quot;: N} для програм
  records                   де зберігаються записи і скільки їх чекає надсилання
  records sync              надіслати до спільного сховища записи, збережені тут, поки
                            воно було недоступне (по черзі, кожен один раз)
  records import            надіслати до спільного сховища журнал і резервні копії цього
                            комп&apos;ютера (повторний імпорт нічого не подвоює)
  templates                 шаблони конфігурацій, збережені вікном, за іменем: ім&apos;я та час
                            запису через табуляцію; їхні імена приймає provision --template
</translation>
    </message>
    <message>
        <source>общее хранилище записей не выбрано: укажите --records URL или ZELMAR720_RECORDS</source>
        <translation>спільне сховище записів не вибрано: вкажіть --records URL або ZELMAR720_RECORDS</translation>
    </message>
    <message>
        <source>records: sync или import, а не %1</source>
        <translation>records: sync або import, а не %1</translation>
    </message>
    <message>
        <source>Записи хранятся в файлах этого компьютера: %1</source>
        <translation>Записи зберігаються у файлах цього комп&apos;ютера: %1</translation>
    </message>
    <message>
        <source>Записи хранятся в общем хранилище %1; ждут отправки: %2</source>
        <translation>Записи зберігаються у спільному сховищі %1; чекають надсилання: %2</translation>
    </message>
    <message>
        <source>Отправлено записей: %1; ждут отправки: %2</source>
        <translation>Надіслано записів: %1; чекають надсилання: %2</translation>
    </message>
    <message>
        <source>не отправлено записей, которые уже нельзя прочитать: %1</source>
        <translation>не надіслано записів, які вже не можна прочитати: %1</translation>
    </message>
    <message>
        <source>В общее хранилище отправлено записей журнала: %1, резервных копий: %2</source>
        <translation>До спільного сховища надіслано записів журналу: %1, резервних копій: %2</translation>
    </message>
    <message>
        <source>не прочитано резервных копий: %1</source>
        <translation>не прочитано резервних копій: %1</translation>
    </message>
    <message>
        <source>не принято общим хранилищем (нулевой байт в тексте): %1</source>
        <translation>не прийнято спільним сховищем (нульовий байт у тексті): %1</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Файл прошивки пуст</source>
        <translation>Файл прошивки порожній</translation>
    </message>
    <message>
        <source>Проверка чтения не пройдена</source>
        <translation>Перевірку читання не пройдено</translation>
    </message>
    <message>
        <source>Проверка записи не пройдена</source>
        <translation>Перевірку запису не пройдено</translation>
    </message>
    <message>
        <source>отличается %1 байт</source>
        <translation>відрізняється %1 байт</translation>
    </message>
    <message>
        <source>отличаются %1 байта</source>
        <translation>відрізняються %1 байти</translation>
    </message>
    <message>
        <source>отличаются %1 байт</source>
        <translation>відрізняються %1 байтів</translation>
    </message>
    <message>
        <source>%1: с адреса %2 %3</source>
        <translation>%1: з адреси %2 %3</translation>
    </message>
    <message>
        <source>Команда выполнена успешно</source>
        <translation>Команду успішно виконано</translation>
    </message>
    <message>
        <source>Команда не поддерживается</source>
        <translation>Команда не підтримується</translation>
    </message>
    <message>
        <source>Устройство занято</source>
        <translation>Пристрій зайнятий</translation>
    </message>
    <message>
        <source>Ошибка выполнения команды</source>
        <translation>Помилка виконання команди</translation>
    </message>
    <message>
        <source>Истекло время выполнения команды</source>
        <translation>Минув час виконання команди</translation>
    </message>
    <message>
        <source>Выполнение команды прервано</source>
        <translation>Виконання команди перервано</translation>
    </message>
    <message>
        <source>Доступ к системе Zelmar под охраной ограничен из соображений безопасности.<byte value="xd"/>
Чтение и изменение настроек, а также обновление ПО<byte value="xd"/>
станет возможным после снятия системы с охраны.</source>
        <translation>Доступ до системи Zelmar під охороною обмежено з міркувань безпеки.<byte value="xd"/>
Читання та зміна налаштувань, а також оновлення ПЗ<byte value="xd"/>
стануть можливими після зняття системи з охорони.</translation>
    </message>
    <message>
        <source>Ошибка определения оборотов двигателя.<byte value="xd"/>
Убедитесь, что вход тахометра подключен правильно, двигатель запущен и работает на холостых оборотах.</source>
        <translation>Помилка визначення обертів двигуна.<byte value="xd"/>
Переконайтеся, що вхід тахометра підключено правильно, двигун запущено і він працює на холостих обертах.</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Проверка данных не пройдена</source>
        <translation>Перевірку даних не пройдено</translation>
    </message>
    <message>
        <source>Канал связи занят</source>
        <translation>Канал зв&apos;язку зайнятий</translation>
    </message>
    <message>
        <source>Ошибка инициализации порта</source>
        <translation>Помилка ініціалізації порту</translation>
    </message>
    <message>
        <source>Нет связи с устройством: проверьте питание блока, кабель и выбранный порт</source>
        <translation>Немає зв&apos;язку з пристроєм: перевірте живлення блока, кабель і вибраний порт</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Не удалось сохранить файл &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation>Конфігуратор Zelmar720</translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Не вдалося відкрити файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Конфигурация была изменена. Сохранить?</source>
        <translation>Конфігурацію змінено. Зберегти?</translation>
    </message>
    <message>
        <source>Конфигурация &quot;%1&quot; была изменена. Сохранить?</source>
        <translation>Конфігурацію &quot;%1&quot; змінено. Зберегти?</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является файлом конфигурации: в нём %2 байт вместо %3</source>
        <translation>Файл &quot;%1&quot; не є файлом конфігурації: у ньому %2 байтів замість %3</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является обычным файлом</source>
        <translation>Файл &quot;%1&quot; не є звичайним файлом</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; слишком велик (больше 4 МиБ)</source>
        <translation>Файл &quot;%1&quot; завеликий (понад 4 МіБ)</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>канал (FIFO)</source>
        <translation>канал (FIFO)</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>это %1, а сохранить можно только в обычный файл</source>
        <translation>це %1, а зберегти можна лише у звичайний файл</translation>
    </message>
    <message>
        <source>в папке &quot;%1&quot; не удалось создать временный файл: %2</source>
        <translation>у теці &quot;%1&quot; не вдалося створити тимчасовий файл: %2</translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место старого: %2</source>
        <translation>новий файл не вдалося поставити на місце старого: %2</translation>
    </message>
    <message>
        <source>файл не открывается для записи: %2</source>
        <translation>файл не відкривається для запису: %2</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>GPS-приемник выключен</source>
        <translation>GPS-приймач вимкнено</translation>
    </message>
    <message>
        <source>SMS-команды выполняются без ответного сообщения</source>
        <translation>SMS-команди виконуються без відповіді</translation>
    </message>
    <message>
        <source>USSD-запрос баланса у оператора, например *111#: до 15 символов, цифры и знаки # , + *</source>
        <translation>USSD-запит балансу в оператора, наприклад *111#: до 15 символів, цифри та знаки # , + *</translation>
    </message>
    <message>
        <source>Баланс отправляется после заданного числа снятий с охраны</source>
        <translation>Баланс надсилається після заданої кількості знять з охорони</translation>
    </message>
    <message>
        <source>Баланс отправляется, когда он становится ниже уровня критичного баланса</source>
        <translation>Баланс надсилається, коли він стає нижчим за критичний рівень</translation>
    </message>
    <message>
        <source>Баланс, ниже которого отправляется извещение, 0–99 грн</source>
        <translation>Баланс, нижче якого надсилається сповіщення, 0–99 грн</translation>
    </message>
    <message>
        <source>В ответ на звонок отправляется SMS о состоянии системы</source>
        <translation>У відповідь на дзвінок надсилається SMS про стан системи</translation>
    </message>
    <message>
        <source>Включает контроль; пока он выключен, пороги и время сработки не используются</source>
        <translation>Вмикає контроль; поки його вимкнено, пороги й час спрацювання не використовуються</translation>
    </message>
    <message>
        <source>Внешние датчики остаются под питанием и после снятия с охраны</source>
        <translation>Зовнішні датчики залишаються під живленням і після зняття з охорони</translation>
    </message>
    <message>
        <source>Время от команды постановки до взятия под охрану, чтобы покинуть автомобиль, 1–255 с</source>
        <translation>Час від команди постановки до взяття під охорону, щоб залишити автомобіль, 1–255 с</translation>
    </message>
    <message>
        <source>Время отсутствия GSM-сети, после которого фиксируется событие «Сигнал GSM сети: Падение», 10–255 с</source>
        <translation>Час відсутності мережі GSM, після якого фіксується подія «Сигнал мережі GSM: Падіння», 10–255 с</translation>
    </message>
    <message>
        <source>Время сработки входа: новое состояние должно продержаться на входе не меньше этого времени, чтобы быть принятым (защита от дребезга контактов и помех), 0,1–25,5 с</source>
        <translation>Час спрацювання входу: новий стан має протриматися на вході не менше цього часу, щоб бути прийнятим (захист від брязкоту контактів і завад), 0,1–25,5 с</translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы запуск или остановка двигателя были зафиксированы, 0,1–25,5 с</source>
        <translation>Час, протягом якого напруга має залишатися за порогом, щоб запуск або зупинку двигуна було зафіксовано, 0,1–25,5 с</translation>
    </message>
    <message>
        <source>Время, в течение которого напряжение должно оставаться за порогом, чтобы событие было зафиксировано, 0,1–25,5 с</source>
        <translation>Час, протягом якого напруга має залишатися за порогом, щоб подію було зафіксовано, 0,1–25,5 с</translation>
    </message>
    <message>
        <source>Время, на которое включается аудиопорт для прослушивания салона, с</source>
        <translation>Час, на який вмикається аудіопорт для прослуховування салону, с</translation>
    </message>
    <message>
        <source>Все попытки для одного номера, затем переход к следующему номеру</source>
        <translation>Усі спроби для одного номера, потім перехід до наступного номера</translation>
    </message>
    <message>
        <source>Вход отключен. Изменения состояния входа не обрабатываются</source>
        <translation>Вхід вимкнено. Зміни стану входу не обробляються</translation>
    </message>
    <message>
        <source>Вход охраняется всегда, в том числе после снятия с охраны: нарушение сразу вызывает тревогу</source>
        <translation>Вхід охороняється завжди, зокрема після зняття з охорони: порушення одразу викликає тривогу</translation>
    </message>
    <message>
        <source>Вход подключается к линии зажигания: пока зажигание включено, постановка под охрану запрещена</source>
        <translation>Вхід підключається до лінії запалювання: поки запалювання увімкнено, постановка під охорону заборонена</translation>
    </message>
    <message>
        <source>Вход управляет охраной уровнем сигнала: пока вход в сработке, система под охраной; при восстановлении входа охрана снимается</source>
        <translation>Вхід керує охороною рівнем сигналу: поки вхід у спрацюванні, система під охороною; при відновленні входу охорону знято</translation>
    </message>
    <message>
        <source>Вызывает ли нарушение входа тревогу или только извещение о событии</source>
        <translation>Чи викликає порушення входу тривогу чи лише сповіщення про подію</translation>
    </message>
    <message>
        <source>Выход срабатывает сразу, если скорость не выше безопасной (страница GPS); иначе ждет, пока скорость снизится до нее</source>
        <translation>Вихід спрацьовує одразу, якщо швидкість не вища за безпечну (сторінка GPS); інакше чекає, поки швидкість знизиться до неї</translation>
    </message>
    <message>
        <source>Градусы без знака с буквой полушария (N/S, E/W)</source>
        <translation>Градуси без знака з літерою півкулі (N/S, E/W)</translation>
    </message>
    <message>
        <source>Громкость динамика аудиопорта, 0–15</source>
        <translation>Гучність динаміка аудіопорту, 0–15</translation>
    </message>
    <message>
        <source>Двигатель блокируется, пока в салоне не обнаружена RFID-метка владельца</source>
        <translation>Двигун блокується, поки в салоні не виявлено RFID-мітку власника</translation>
    </message>
    <message>
        <source>Действие выхода выполняется каждый раз, когда обнаружено движение автомобиля</source>
        <translation>Дія виходу виконується щоразу, коли виявлено рух автомобіля</translation>
    </message>
    <message>
        <source>Действие выхода выполняется только после начала движения автомобиля, один раз на событие</source>
        <translation>Дія виходу виконується лише після початку руху автомобіля, один раз на подію</translation>
    </message>
    <message>
        <source>Действие выхода по событию: нет, включение, выключение, импульс или серия импульсов. Нажатие переключает действие</source>
        <translation>Дія виходу за подією: немає, увімкнення, вимкнення, імпульс або серія імпульсів. Натискання перемикає дію</translation>
    </message>
    <message>
        <source>Действие системы при звонке с этого номера</source>
        <translation>Дія системи при дзвінку з цього номера</translation>
    </message>
    <message>
        <source>Десятичные градусы со знаком: южная широта и западная долгота отрицательны</source>
        <translation>Десяткові градуси зі знаком: південна широта й західна довгота від&apos;ємні</translation>
    </message>
    <message>
        <source>Длительность импульса, в течение которого выход включен, с</source>
        <translation>Тривалість імпульсу, протягом якого вихід увімкнено, с</translation>
    </message>
    <message>
        <source>Для выхода — время от события до начала действия; для входа в режимах с задержкой — время от нарушения входа до тревоги, с</source>
        <translation>Для виходу — час від події до початку дії; для входу в режимах із затримкою — час від порушення входу до тривоги, с</translation>
    </message>
    <message>
        <source>Если после снятия с охраны автомобиль не открывали в течение времени перепостановки, система снова становится под охрану</source>
        <translation>Якщо після зняття з охорони автомобіль не відчиняли протягом часу повторної постановки, система знову стає під охорону</translation>
    </message>
    <message>
        <source>Запрашивать ли пароль при удаленном доступе</source>
        <translation>Чи запитувати пароль під час віддаленого доступу</translation>
    </message>
    <message>
        <source>Звонок с этого номера сбрасывается без действий</source>
        <translation>Дзвінок із цього номера скидається без дій</translation>
    </message>
    <message>
        <source>Звонок с этого номера ставит систему под охрану или снимает с охраны</source>
        <translation>Дзвінок із цього номера ставить систему під охорону або знімає з охорони</translation>
    </message>
    <message>
        <source>Извещение о событии на этот номер не отправляется</source>
        <translation>Сповіщення про подію на цей номер не надсилається</translation>
    </message>
    <message>
        <source>Импульс на входе снимает систему с охраны</source>
        <translation>Імпульс на вході знімає систему з охорони</translation>
    </message>
    <message>
        <source>Импульс на входе ставит систему под охрану</source>
        <translation>Імпульс на вході ставить систему під охорону</translation>
    </message>
    <message>
        <source>Каждый импульс на входе поочередно ставит систему под охрану и снимает с охраны</source>
        <translation>Кожен імпульс на вході по черзі ставить систему під охорону й знімає з охорони</translation>
    </message>
    <message>
        <source>Как работает GPS-приемник: выключен, спящий, импульсный или непрерывный</source>
        <translation>Як працює GPS-приймач: вимкнений, сплячий, імпульсний або безперервний</translation>
    </message>
    <message>
        <source>Какое изменение сигнала на входе считается сработкой: фронт или срез</source>
        <translation>Яка зміна сигналу на вході вважається спрацюванням: фронт чи спад</translation>
    </message>
    <message>
        <source>Когда отправлять SMS о балансе SIM-карты: периодически или при снижении ниже порога</source>
        <translation>Коли надсилати SMS про баланс SIM-картки: періодично чи при зниженні нижче порогу</translation>
    </message>
    <message>
        <source>Код ключа — 12 шестнадцатеричных цифр; нулевой код означает, что ключ не задан</source>
        <translation>Код ключа — 12 шістнадцяткових цифр; нульовий код означає, що ключ не задано</translation>
    </message>
    <message>
        <source>Код перехода в сервисный режим «Валет», до 15 цифр</source>
        <translation>Код переходу в сервісний режим «Валет», до 15 цифр</translation>
    </message>
    <message>
        <source>Код показан открытым текстом; нажмите, чтобы скрыть его</source>
        <translation>Код показано відкритим текстом; натисніть, щоб приховати його</translation>
    </message>
    <message>
        <source>Код скрыт; нажмите, чтобы показать его</source>
        <translation>Код приховано; натисніть, щоб показати його</translation>
    </message>
    <message>
        <source>Код электронного ключа владельца: записывается кнопкой регистрации, удаляется кнопкой удаления</source>
        <translation>Код електронного ключа власника: записується кнопкою реєстрації, видаляється кнопкою видалення</translation>
    </message>
    <message>
        <source>Количество импульсов в серии</source>
        <translation>Кількість імпульсів у серії</translation>
    </message>
    <message>
        <source>Команды выполняются без пароля</source>
        <translation>Команди виконуються без пароля</translation>
    </message>
    <message>
        <source>Контроль бортового напряжения автомобиля: при падении ниже порога неисправности формируется событие «Бортовое напряжение: Падение»</source>
        <translation>Контроль бортової напруги автомобіля: при падінні нижче порогу несправності формується подія «Бортова напруга: Падіння»</translation>
    </message>
    <message>
        <source>Контроль включен</source>
        <translation>Контроль увімкнено</translation>
    </message>
    <message>
        <source>Контроль выключен</source>
        <translation>Контроль вимкнено</translation>
    </message>
    <message>
        <source>Контроль напряжения резервной батареи: при падении ниже порога неисправности формируется событие «Резервная батарея: Падение»</source>
        <translation>Контроль напруги резервної батареї: при падінні нижче порогу несправності формується подія «Резервна батарея: Падіння»</translation>
    </message>
    <message>
        <source>На звонок включается аудиопорт: можно прослушать салон через микрофон</source>
        <translation>На дзвінок вмикається аудіопорт: можна прослухати салон через мікрофон</translation>
    </message>
    <message>
        <source>На каждую SMS-команду отправляется сообщение о состоянии системы</source>
        <translation>На кожну SMS-команду надсилається повідомлення про стан системи</translation>
    </message>
    <message>
        <source>Наибольшее время работы аудиопорта за одно включение, 40–65535 с</source>
        <translation>Найбільший час роботи аудіопорту за одне увімкнення, 40–65535 с</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, выше которого двигатель считается запущенным (работает генератор), 9,0–25,0 В</source>
        <translation>Напруга бортової мережі, вище якої двигун вважається запущеним (працює генератор), 9,0–25,0 В</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети, ниже которого двигатель считается остановленным, 9,0–25,0 В</source>
        <translation>Напруга бортової мережі, нижче якої двигун вважається зупиненим, 9,0–25,0 В</translation>
    </message>
    <message>
        <source>Напряжение, выше которого после падения фиксируется восстановление, 9,0–25,0 В. Задается выше порога неисправности</source>
        <translation>Напруга, вище якої після падіння фіксується відновлення, 9,0–25,0 В. Задається вище порогу несправності</translation>
    </message>
    <message>
        <source>Напряжение, ниже которого фиксируется падение (неисправность), 9,0–25,0 В</source>
        <translation>Напруга, нижче якої фіксується падіння (несправність), 9,0–25,0 В</translation>
    </message>
    <message>
        <source>Нарушение входа не вызывает тревогу: по событию выполняются только назначенные извещения и действия выходов</source>
        <translation>Порушення входу не викликає тривоги: за подією виконуються лише призначені сповіщення та дії виходів</translation>
    </message>
    <message>
        <source>Нарушение входа под охраной вызывает тревогу</source>
        <translation>Порушення входу під охороною викликає тривогу</translation>
    </message>
    <message>
        <source>Нарушение входа под охраной сразу вызывает тревогу, без задержки на вход</source>
        <translation>Порушення входу під охороною одразу викликає тривогу, без затримки на вхід</translation>
    </message>
    <message>
        <source>Номер телефона из списка на странице «Системные»; щелчок по ячейке переключает способ извещения: нет, SMS, тональные сигналы, голос</source>
        <translation>Номер телефону зі списку на сторінці «Системні»; клацання по клітинці перемикає спосіб сповіщення: немає, SMS, тональні сигнали, голос</translation>
    </message>
    <message>
        <source>Номера для извещений и удаленного доступа, в международном формате (+380…), до 15 символов</source>
        <translation>Номери для сповіщень і віддаленого доступу, у міжнародному форматі (+380…), до 15 символів</translation>
    </message>
    <message>
        <source>Номера обрабатываются по порядку: каждому отправляются его SMS и выполняется звонок</source>
        <translation>Номери обробляються по черзі: кожному надсилаються його SMS і виконується дзвінок</translation>
    </message>
    <message>
        <source>Отправлять ли в ответ на SMS-команду сообщение о состоянии системы</source>
        <translation>Чи надсилати у відповідь на SMS-команду повідомлення про стан системи</translation>
    </message>
    <message>
        <source>Отправлять на этот номер сообщения о балансе SIM-карты</source>
        <translation>Надсилати на цей номер повідомлення про баланс SIM-картки</translation>
    </message>
    <message>
        <source>Пароль используется для удаленного доступа: состоит из 4х цифр</source>
        <translation>Пароль використовується для віддаленого доступу: складається з 4 цифр</translation>
    </message>
    <message>
        <source>Пауза между импульсами серии, с</source>
        <translation>Пауза між імпульсами серії, с</translation>
    </message>
    <message>
        <source>Перед выполнением команды запрашивается пароль</source>
        <translation>Перед виконанням команди запитується пароль</translation>
    </message>
    <message>
        <source>По событию выполняется звонок с тональными сигналами</source>
        <translation>За подією виконується дзвінок із тональними сигналами</translation>
    </message>
    <message>
        <source>По событию отправляется SMS</source>
        <translation>За подією надсилається SMS</translation>
    </message>
    <message>
        <source>Подогрев SIM-карты при отрицательных температурах: половинная мощность ниже первого порога, полная — ниже второго</source>
        <translation>Обігрів SIM-картки при мінусових температурах: половинна потужність нижче першого порогу, повна — нижче другого</translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует предупреждение (для датчика наклона — угол в градусах). Чем меньше порог, тем выше чувствительность</source>
        <translation>Поріг, при перевищенні якого датчик формує попередження (для датчика нахилу — кут у градусах). Що менший поріг, то вища чутливість</translation>
    </message>
    <message>
        <source>Порог, при превышении которого датчик формирует тревогу. Не может быть ниже порога предупреждения</source>
        <translation>Поріг, при перевищенні якого датчик формує тривогу. Не може бути нижчим за поріг попередження</translation>
    </message>
    <message>
        <source>Порядок извещений: сначала все SMS, затем звонки, или по номерам подряд</source>
        <translation>Порядок сповіщень: спочатку всі SMS, потім дзвінки, або за номерами поспіль</translation>
    </message>
    <message>
        <source>Порядок повторных попыток, когда звонок или SMS не прошли</source>
        <translation>Порядок повторних спроб, коли дзвінок або SMS не пройшли</translation>
    </message>
    <message>
        <source>После каждой неудачной попытки переход к следующему номеру; номера перебираются по кругу</source>
        <translation>Після кожної невдалої спроби перехід до наступного номера; номери перебираються по колу</translation>
    </message>
    <message>
        <source>После снятия с охраны питание внешних датчиков отключается</source>
        <translation>Після зняття з охорони живлення зовнішніх датчиків вимикається</translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «+», при низком давлении или остановленном двигателе «-»</source>
        <translation>При нормальному тиску на лінії датчика «+», при низькому тиску або зупиненому двигуні «-»</translation>
    </message>
    <message>
        <source>При нормальном давлении на линии датчика «-», при низком давлении или остановленном двигателе «+»</source>
        <translation>При нормальному тиску на лінії датчика «-», при низькому тиску або зупиненому двигуні «+»</translation>
    </message>
    <message>
        <source>Приемник включен постоянно: координаты всегда свежие, потребление наибольшее</source>
        <translation>Приймач увімкнено постійно: координати завжди свіжі, споживання найбільше</translation>
    </message>
    <message>
        <source>Приемник выключен и включается только по событиям: наименьшее потребление, но определение координат занимает время</source>
        <translation>Приймач вимкнено і вмикається лише за подіями: найменше споживання, але визначення координат потребує часу</translation>
    </message>
    <message>
        <source>Приемник периодически включается для определения координат</source>
        <translation>Приймач періодично вмикається для визначення координат</translation>
    </message>
    <message>
        <source>Разрешить звонки и SMS, когда SIM-карта находится в роуминге (связь может стоить дороже)</source>
        <translation>Дозволити дзвінки та SMS, коли SIM-картка в роумінгу (зв&apos;язок може коштувати дорожче)</translation>
    </message>
    <message>
        <source>Разрешить управление системой SMS-командами с этого номера</source>
        <translation>Дозволити керування системою SMS-командами з цього номера</translation>
    </message>
    <message>
        <source>Разрешить управление системой тональными (DTMF) командами при звонке с этого номера</source>
        <translation>Дозволити керування системою тональними (DTMF) командами при дзвінку з цього номера</translation>
    </message>
    <message>
        <source>Режим работы входа</source>
        <translation>Режим роботи входу</translation>
    </message>
    <message>
        <source>С каких номеров разрешено управлять системой по телефону</source>
        <translation>З яких номерів дозволено керувати системою телефоном</translation>
    </message>
    <message>
        <source>Секретный код, только цифры</source>
        <translation>Секретний код, лише цифри</translation>
    </message>
    <message>
        <source>Сигнал на линии датчика давления масла, означающий низкое давление или остановленный двигатель</source>
        <translation>Сигнал на лінії датчика тиску оливи, що означає низький тиск або зупинений двигун</translation>
    </message>
    <message>
        <source>Система отвечает на звонок, команды подаются кнопками телефона (DTMF); DTMF доступ для номера включается</source>
        <translation>Система відповідає на дзвінок, команди подаються кнопками телефону (DTMF); доступ DTMF для номера вмикається</translation>
    </message>
    <message>
        <source>Система сама становится под охрану по истечении времени пассивной постановки, без команды владельца</source>
        <translation>Система сама стає під охорону після спливу часу пасивної постановки, без команди власника</translation>
    </message>
    <message>
        <source>Сколько раз система извещает об одном и том же событии за период охраны, 1–255</source>
        <translation>Скільки разів система сповіщає про одну й ту саму подію за час охорони, 1–255</translation>
    </message>
    <message>
        <source>Сколько раз система повторяет отправку SMS при неудаче, 1–20</source>
        <translation>Скільки разів система повторює надсилання SMS у разі невдачі, 1–20</translation>
    </message>
    <message>
        <source>Сколько раз система пытается дозвониться на номер, если звонок не принят, 1–20</source>
        <translation>Скільки разів система намагається додзвонитися на номер, якщо дзвінок не прийнято, 1–20</translation>
    </message>
    <message>
        <source>Сначала отправляются все SMS-извещения, затем выполняются звонки</source>
        <translation>Спочатку надсилаються всі SMS-сповіщення, потім виконуються дзвінки</translation>
    </message>
    <message>
        <source>Событие системы; в строке задаются действия выходов, способы извещения или текст SMS для этого события</source>
        <translation>Подія системи; у рядку задаються дії виходів, способи сповіщення або текст SMS для цієї події</translation>
    </message>
    <message>
        <source>Событие, для которого задается текст SMS-извещения</source>
        <translation>Подія, для якої задається текст SMS-сповіщення</translation>
    </message>
    <message>
        <source>Сообщения о балансе на этот номер не отправляются</source>
        <translation>Повідомлення про баланс на цей номер не надсилаються</translation>
    </message>
    <message>
        <source>Сообщения о балансе отправляются на этот номер</source>
        <translation>Повідомлення про баланс надсилаються на цей номер</translation>
    </message>
    <message>
        <source>Сработка входа переводит систему в сервисный режим «Валет», в котором охранные функции отключены</source>
        <translation>Спрацювання входу переводить систему в сервісний режим «Валет», у якому охоронні функції вимкнено</translation>
    </message>
    <message>
        <source>Сработка по срезу: вход нарушается при замыкании на «массу» (переход с высокого уровня на низкий)</source>
        <translation>Спрацювання за спадом: вхід порушується при замиканні на «масу» (перехід із високого рівня на низький)</translation>
    </message>
    <message>
        <source>Сработка по фронту: вход нарушается при появлении на нем «+» (переход с низкого уровня на высокий)</source>
        <translation>Спрацювання за фронтом: вхід порушується при появі на ньому «+» (перехід із низького рівня на високий)</translation>
    </message>
    <message>
        <source>Текст SMS-извещения о событии, не более 64 символов; символы, которых нет в кодировке Windows-1251, заменяются</source>
        <translation>Текст SMS-сповіщення про подію, не більше 64 символів; символи, яких немає в кодуванні Windows-1251, замінюються</translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера запрещено</source>
        <translation>Керування DTMF-командами з цього номера заборонено</translation>
    </message>
    <message>
        <source>Управление DTMF-командами с этого номера разрешено</source>
        <translation>Керування DTMF-командами з цього номера дозволено</translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера запрещено</source>
        <translation>Керування SMS-командами з цього номера заборонено</translation>
    </message>
    <message>
        <source>Управление SMS-командами с этого номера разрешено</source>
        <translation>Керування SMS-командами з цього номера дозволено</translation>
    </message>
    <message>
        <source>Управление разрешено с любого номера телефона</source>
        <translation>Керування дозволено з будь-якого номера телефону</translation>
    </message>
    <message>
        <source>Управление разрешено только с восьми зарегистрированных номеров; права каждого номера задаются в таблице</source>
        <translation>Керування дозволено лише з восьми зареєстрованих номерів; права кожного номера задаються в таблиці</translation>
    </message>
    <message>
        <source>Формат координат в SMS о состоянии системы</source>
        <translation>Формат координат в SMS про стан системи</translation>
    </message>
    <message>
        <source>Через сколько секунд после постановки под охрану начинают контролироваться двухзонные датчики удара и объема, 15–255 с</source>
        <translation>Через скільки секунд після постановки під охорону починають контролюватися двозонні датчики удару та об&apos;єму, 15–255 с</translation>
    </message>
    <message>
        <source>Через сколько снятий с охраны отправлять баланс, 0–99</source>
        <translation>Через скільки знять з охорони надсилати баланс, 0–99</translation>
    </message>
    <message>
        <source>Чувствительность микрофона аудиопорта, 0–15</source>
        <translation>Чутливість мікрофона аудіопорту, 0–15</translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Конфигурация успешно вычитана</source>
        <translation>Конфігурацію успішно зчитано</translation>
    </message>
    <message>
        <source>Конфигурация успешно записана</source>
        <translation>Конфігурацію успішно записано</translation>
    </message>
    <message>
        <source>Изменится настроек: %1</source>
        <translation>Зміниться налаштувань: %1</translation>
    </message>
    <message>
        <source>Проверка успешно завершена</source>
        <translation>Перевірку успішно завершено</translation>
    </message>
    <message>
        <source>Калибровка успешно завершена.
Значения сохранены в энергонезависимой памяти системы.</source>
        <translation>Калібрування успішно завершено.
Значення збережено в енергонезалежній пам&apos;яті системи.</translation>
    </message>
    <message>
        <source>Канал связи более недоступен</source>
        <translation>Зв&apos;язок із пристроєм втрачено</translation>
    </message>
    <message>
        <source>Конфигурация не записана: некоторые значения выходят за допустимые границы. Откройте или вычитайте конфигурацию заново.</source>
        <translation>Конфігурацію не записано: деякі значення виходять за допустимі межі. Відкрийте або зчитайте конфігурацію знову.</translation>
    </message>
    <message>
        <source>Резервная копия устройства с IMEI %1 не записана: подключено устройство с IMEI %2</source>
        <translation>Резервну копію пристрою з IMEI %1 не записано: підключено пристрій з IMEI %2</translation>
    </message>
    <message>
        <source>файл прошивки (%1 байт) больше области прошивки устройства (%2 байт)</source>
        <translation>файл прошивки (%1 байтів) більший за область прошивки пристрою (%2 байтів)</translation>
    </message>
    <message>
        <source>Проверка контрольной суммы продолжается: прошивка уже записана, и устройство проверяет её до конца; дождитесь результата</source>
        <translation>Перевірка контрольної суми триває: прошивку вже записано, і пристрій перевіряє її до кінця; дочекайтеся результату</translation>
    </message>
    <message>
        <source>Проверка чтения</source>
        <translation>Перевірка читання</translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation>Перевірка запису</translation>
    </message>
    <message>
        <source>Выполняется проверка контрольной суммы...</source>
        <translation>Виконується перевірка контрольної суми...</translation>
    </message>
    <message>
        <source>Поднесите брелок к считывателю</source>
        <translation>Піднесіть брелок до зчитувача</translation>
    </message>
    <message>
        <source>Программное обеспечение успешно обновлено (файл %1)</source>
        <translation>Програмне забезпечення успішно оновлено (файл %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — не обычный файл: прошивка берётся только из файла</source>
        <translation>&quot;%1&quot; — не звичайний файл: прошивка береться лише з файлу</translation>
    </message>
    <message>
        <source>Файл прошивки &quot;%1&quot; пуст</source>
        <translation>Файл прошивки &quot;%1&quot; порожній</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл прошивки &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати файл прошивки &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Обновление прошивки не завершено: устройство может остаться без рабочей прошивки, пока она не будет записана снова.
Конфигурация устройства сохранена: %1
Не отключайте питание устройства и выполните обновление ещё раз.</source>
        <translation>Оновлення прошивки не завершено: пристрій може залишитися без робочої прошивки, доки її не буде записано знову.
Конфігурацію пристрою збережено: %1
Не вимикайте живлення пристрою та виконайте оновлення ще раз.</translation>
    </message>
    <message>
        <source>Устройство: IMEI %1, прошивка %2</source>
        <translation>Пристрій: IMEI %1, прошивка %2</translation>
    </message>
    <message>
        <source>Файл: %1, %2 байт, изменён %3</source>
        <translation>Файл: %1, %2 байт, змінено %3</translation>
    </message>
    <message>
        <source>SHA-256: %1…</source>
        <translation>SHA-256: %1…</translation>
    </message>
    <message>
        <source>Область прошивки устройства: %1 байт</source>
        <translation>Область прошивки пристрою: %1 байт</translation>
    </message>
    <message>
        <source>Этот файл уже записывался в это устройство: %1</source>
        <translation>Цей файл уже записувався в цей пристрій: %1</translation>
    </message>
    <message>
        <source>Этот файл в это устройство ещё не записывался</source>
        <translation>Цей файл у цей пристрій ще не записувався</translation>
    </message>
    <message>
        <source>Не отключайте устройство и не выключайте его питание, пока идёт обновление.</source>
        <translation>Не від&apos;єднуйте пристрій і не вимикайте його живлення, доки триває оновлення.</translation>
    </message>
    <message>
        <source>Обновить прошивку?</source>
        <translation>Оновити прошивку?</translation>
    </message>
    <message>
        <source>Записывать нечего: устройство уже хранит эту конфигурацию</source>
        <translation>Записувати нічого: пристрій уже зберігає цю конфігурацію</translation>
    </message>
    <message>
        <source>Настройки не отличаются, но отличаются байты</source>
        <translation>Налаштування не відрізняються, але відрізняються байти</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Ключ %1 зарегистрирован</source>
        <translation>Ключ %1 зареєстровано</translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Порт готов к работе</source>
        <translation>Порт готовий до роботи</translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет.</source>
        <translation>Послідовних портів у системі немає.</translation>
    </message>
    <message>
        <source>%1 — не последовательный порт.</source>
        <translation>%1 — не послідовний порт.</translation>
    </message>
    <message>
        <source>Если брайлевский дисплей не нужен: sudo apt remove brltty; иначе отключите его правило: sudo ln -s /dev/null /etc/udev/rules.d/%1 — и подключите адаптер заново.</source>
        <translation>Якщо брайлівський дисплей не потрібен: sudo apt remove brltty; інакше вимкніть його правило: sudo ln -s /dev/null /etc/udev/rules.d/%1 — і підключіть адаптер знову.</translation>
    </message>
    <message>
        <source>Устройства %1 нет.</source>
        <translation>Пристрою %1 немає.</translation>
    </message>
    <message>
        <source>Последовательных портов в системе нет: проверьте, что адаптер подключён (его видно в выводе lsusb).</source>
        <translation>Послідовних портів у системі немає: перевірте, що адаптер підключено (його видно у виводі lsusb).</translation>
    </message>
    <message>
        <source>Последовательные порты в системе: %1.</source>
        <translation>Послідовні порти в системі: %1.</translation>
    </message>
    <message>
        <source>Адаптер %1 подключён, но порта у него нет: его забирает brltty (программа для брайлевских дисплеев).</source>
        <translation>Адаптер %1 підключено, але порту в нього немає: його забирає brltty (програма для брайлівських дисплеїв).</translation>
    </message>
    <message>
        <source>Нет прав на чтение и запись %1: группа устройства — %2, права %3.</source>
        <translation>Немає прав на читання й запис %1: група пристрою — %2, права %3.</translation>
    </message>
    <message>
        <source>Группе устройства оно недоступно, вступление в неё не поможет: доступ может дать администратор (правилом udev с GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;).</source>
        <translation>Групі пристрою він недоступний, вступ до неї не допоможе: доступ може надати адміністратор (правилом udev з GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;).</translation>
    </message>
    <message>
        <source>Вы уже в группе %1 (она записана в /etc/group), но текущий сеанс начат раньше: нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation>Ви вже в групі %1 (її записано в /etc/group), але поточний сеанс розпочато раніше: потрібен новий вхід у систему (вийдіть і увійдіть знову).</translation>
    </message>
    <message>
        <source>Добавьте себя в группу %1: sudo usermod -aG %1 %2 — после этого нужен новый вход в систему (выйдите из неё и войдите снова).</source>
        <translation>Додайте себе до групи %1: sudo usermod -aG %1 %2 — після цього потрібен новий вхід у систему (вийдіть і увійдіть знову).</translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation>ІМ&apos;Я</translation>
    </message>
    <message>
        <source>Порт занят другой программой: %1. Закройте её (или завершите: kill %2).</source>
        <translation>Порт зайнятий іншою програмою: %1. Закрийте її (або завершіть: kill %2).</translation>
    </message>
    <message>
        <source>Открытые файлы процессов других пользователей (%1) не видны; если порт всё же занят, узнать кем: sudo fuser -v %2</source>
        <translation>Відкриті файли процесів інших користувачів (%1) не видно; якщо порт усе ж зайнятий, дізнатися ким: sudo fuser -v %2</translation>
    </message>
    <message>
        <source>Запущен ModemManager: он принимает адаптер за модем, в первые секунды после подключения занимает порт и шлёт в него свои команды. Установите правило udev программы (оно велит ModemManager не трогать адаптер, ID_MM_DEVICE_IGNORE) и подключите адаптер заново, или остановите службу: sudo systemctl stop ModemManager</source>
        <translation>Запущено ModemManager: він сприймає адаптер за модем, у перші секунди після підключення займає порт і надсилає в нього свої команди. Встановіть правило udev програми (воно велить ModemManager не чіпати адаптер, ID_MM_DEVICE_IGNORE) і підключіть адаптер знову, або зупиніть службу: sudo systemctl stop ModemManager</translation>
    </message>
    <message>
        <source>Установлен brltty (программа для брайлевских дисплеев): его правило udev забирает адаптеры %1, и порт пропадает через несколько секунд после подключения.</source>
        <translation>Встановлено brltty (програма для брайлівських дисплеїв): його правило udev забирає адаптери %1, і порт зникає за кілька секунд після підключення.</translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) была %1 мс — установлена 1 мс.</source>
        <translation>Затримка адаптера (latency_timer) була %1 мс — встановлено 1 мс.</translation>
    </message>
    <message>
        <source>Задержка адаптера (latency_timer) — %1 мс: ответы блока приходят с опозданием. Установить 1 мс: echo 1 | sudo tee %2 — правило udev программы делает это само при следующем подключении адаптера.</source>
        <translation>Затримка адаптера (latency_timer) — %1 мс: відповіді блока надходять із запізненням. Встановити 1 мс: echo 1 | sudo tee %2 — правило udev програми робить це саме під час наступного підключення адаптера.</translation>
    </message>
    <message>
        <source>Постоянное имя адаптера: %1 — оно не меняется при переподключении; указывайте его вместо %2 (zelmar720-cli … --port %1).</source>
        <translation>Постійне ім&apos;я адаптера: %1 — воно не змінюється при перепідключенні; вказуйте його замість %2 (zelmar720-cli … --port %1).</translation>
    </message>
    <message>
        <source>порт не работает на скорости %1 бит/с (драйвер оставил %2 бит/с)</source>
        <translation>порт не працює на швидкості %1 біт/с (драйвер залишив %2 біт/с)</translation>
    </message>
    <message>
        <source>нет такого устройства (%1)</source>
        <translation>немає такого пристрою (%1)</translation>
    </message>
    <message>
        <source>нет прав на доступ к %1</source>
        <translation>немає прав на доступ до %1</translation>
    </message>
    <message>
        <source>нет прав на доступ к %1; добавьте пользователя в группу %2 (sudo usermod -aG %2 $USER) и войдите в систему заново</source>
        <translation>немає прав на доступ до %1; додайте користувача до групи %2 (sudo usermod -aG %2 $USER) і увійдіть у систему знову</translation>
    </message>
    <message>
        <source>порт занят другой программой</source>
        <translation>порт зайнятий іншою програмою</translation>
    </message>
    <message>
        <source>порт занят другой программой: %1</source>
        <translation>порт зайнятий іншою програмою: %1</translation>
    </message>
    <message>
        <source>%1 — не последовательный порт</source>
        <translation>%1 — не послідовний порт</translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <source>строка %1: кавычка не закрыта</source>
        <translation>рядок %1: лапки не закрито</translation>
    </message>
    <message>
        <source>таблица не в UTF-8 (байт %1)</source>
        <translation>таблиця не в UTF-8 (байт %1)</translation>
    </message>
    <message>
        <source>таблица пуста</source>
        <translation>таблиця порожня</translation>
    </message>
    <message>
        <source>строка 1: нет столбца IMEI</source>
        <translation>рядок 1: немає стовпця IMEI</translation>
    </message>
    <message>
        <source>строка 1, столбец %1: </source>
        <translation>рядок 1, стовпець %1: </translation>
    </message>
    <message>
        <source>нет имени</source>
        <translation>немає імені</translation>
    </message>
    <message>
        <source>столбец «%1» повторяется</source>
        <translation>стовпець «%1» повторюється</translation>
    </message>
    <message>
        <source>настройки «%1» нет (см. show)</source>
        <translation>налаштування «%1» немає (див. show)</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>рядок %1: </translation>
    </message>
    <message>
        <source>%1 полей вместо %2</source>
        <translation>%1 полів замість %2</translation>
    </message>
    <message>
        <source>IMEI не указан</source>
        <translation>IMEI не вказано</translation>
    </message>
    <message>
        <source>IMEI «%1» не из цифр</source>
        <translation>IMEI «%1» не з цифр</translation>
    </message>
    <message>
        <source>IMEI %1 уже был в строке %2</source>
        <translation>IMEI %1 уже був у рядку %2</translation>
    </message>
    <message>
        <source>IMEI %1 нет в таблице</source>
        <translation>IMEI %1 немає в таблиці</translation>
    </message>
    <message>
        <source>; устройство не изменено</source>
        <translation>; пристрій не змінено</translation>
    </message>
    <message>
        <source>непредвиденная ошибка</source>
        <translation>непередбачена помилка</translation>
    </message>
    <message>
        <source>%1: значение из таблицы не принято (в журнал оно не пишется); устройство не изменено</source>
        <translation>%1: значення з таблиці не прийнято (до журналу воно не записується); пристрій не змінено</translation>
    </message>
    <message>
        <source>Конфигурация записана, но не проверена: %1</source>
        <translation>Конфігурацію записано, але не перевірено: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>резервная копия конфигурации устройства (IMEI &quot;%1&quot;) не сохранена, запись отменена: %2</source>
        <translation>резервну копію конфігурації пристрою (IMEI &quot;%1&quot;) не збережено, запис скасовано: %2</translation>
    </message>
    <message>
        <source>чтение</source>
        <translation>зчитування</translation>
    </message>
    <message>
        <source>запись</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>прошивка</source>
        <translation>прошивка</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>проверка двигателя</source>
        <translation>перевірка двигуна</translation>
    </message>
    <message>
        <source>калибровка</source>
        <translation>калібрування</translation>
    </message>
    <message>
        <source>успешно</source>
        <translation>успішно</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>%1 (прочитан из устройства)</source>
        <translation>%1 (зчитано з пристрою)</translation>
    </message>
    <message>
        <source>%1 (записан, устройство подтвердило)</source>
        <translation>%1 (записано, пристрій підтвердив)</translation>
    </message>
    <message>
        <source>%1 (отправлен, устройство приём не подтвердило)</source>
        <translation>%1 (надіслано, пристрій не підтвердив отримання)</translation>
    </message>
    <message>
        <source>Имя шаблона не задано</source>
        <translation>Ім&apos;я шаблону не задано</translation>
    </message>
    <message>
        <source>Имя шаблона не является текстом UTF-8</source>
        <translation>Ім&apos;я шаблону не є текстом UTF-8</translation>
    </message>
    <message>
        <source>Имя шаблона не может начинаться с точки</source>
        <translation>Ім&apos;я шаблону не може починатися з крапки</translation>
    </message>
    <message>
        <source>Имя шаблона не может содержать &quot;/&quot;</source>
        <translation>Ім&apos;я шаблону не може містити &quot;/&quot;</translation>
    </message>
    <message>
        <source>Имя шаблона содержит управляющий символ</source>
        <translation>Ім&apos;я шаблону містить керувальний символ</translation>
    </message>
    <message>
        <source>Имя шаблона длиннее %1 символов</source>
        <translation>Ім&apos;я шаблону довше за %1 символів</translation>
    </message>
    <message>
        <source>Имя шаблона не может оканчиваться на .720 или .json</source>
        <translation>Ім&apos;я шаблону не може закінчуватися на .720 чи .json</translation>
    </message>
    <message>
        <source>Шаблона &quot;%1&quot; нет: шаблонов ещё нет</source>
        <translation>Шаблону &quot;%1&quot; немає: шаблонів ще немає</translation>
    </message>
    <message>
        <source>Шаблона &quot;%1&quot; нет; есть шаблоны: %2</source>
        <translation>Шаблону &quot;%1&quot; немає; є шаблони: %2</translation>
    </message>
    <message>
        <source>Общую базу записей обновила более новая версия программы (версия таблиц %1, эта программа знает их до версии %2): обновите программу</source>
        <translation>Спільну базу записів оновила новіша версія програми (версія таблиць %1, ця програма знає їх до версії %2): оновіть програму</translation>
    </message>
    <message>
        <source>Нет прав создать или обновить таблицы общей базы записей: это делает владелец базы (запустите программу один раз от его имени). %1</source>
        <translation>Немає прав створити або оновити таблиці спільної бази записів: це робить власник бази (запустіть програму один раз від його імені). %1</translation>
    </message>
    <message>
        <source>Адрес общей базы записей неверен: %1</source>
        <translation>Адреса спільної бази записів хибна: %1</translation>
    </message>
    <message>
        <source>Нет связи с общей базой записей: %1</source>
        <translation>Немає зв&apos;язку зі спільною базою записів: %1</translation>
    </message>
    <message>
        <source>Связь с общей базой записей потеряна: %1</source>
        <translation>Зв&apos;язок зі спільною базою записів втрачено: %1</translation>
    </message>
    <message>
        <source>Общая база записей отказала: %1</source>
        <translation>Спільна база записів відмовила: %1</translation>
    </message>
    <message>
        <source>Резервной копии %1 нет в общей базе записей</source>
        <translation>Резервної копії %1 немає в спільній базі записів</translation>
    </message>
    <message>
        <source>Резервная копия %1 в общей базе записей повреждена</source>
        <translation>Резервна копія %1 у спільній базі записів пошкоджена</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; — не резервная копия конфигурации (%2 байт)</source>
        <translation>файл &quot;%1&quot; — не резервна копія конфігурації (%2 байт)</translation>
    </message>
    <message>
        <source>копия №%1 в общем хранилище записей</source>
        <translation>копія №%1 у спільному сховищі записів</translation>
    </message>
    <message>
        <source>Общее хранилище записей %1 недоступно (%2). Журнал и резервные копии сохраняются на этом компьютере и будут отправлены, когда хранилище станет доступно.</source>
        <translation>Спільне сховище записів %1 недоступне (%2). Журнал і резервні копії зберігаються на цьому комп&apos;ютері й будуть надіслані, коли сховище стане доступним.</translation>
    </message>
    <message>
        <source>резервная копия хранится в общем хранилище записей, а оно не выбрано</source>
        <translation>резервна копія зберігається у спільному сховищі записів, а його не вибрано</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Лист настроек Zelmar720</source>
        <translation>Лист налаштувань Zelmar720</translation>
    </message>
    <message>
        <source>Мастерская</source>
        <translation>Майстерня</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Настройки, отличные от заводских</source>
        <translation>Налаштування, що відрізняються від заводських</translation>
    </message>
    <message>
        <source>Все настройки — заводские.</source>
        <translation>Усі налаштування — заводські.</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Ключі</translation>
    </message>
    <message>
        <source>Ключи не записаны.</source>
        <translation>Ключі не записані.</translation>
    </message>
    <message>
        <source>Телефонные номера</source>
        <translation>Телефонні номери</translation>
    </message>
    <message>
        <source>Телефонные номера не заданы.</source>
        <translation>Телефонні номери не задані.</translation>
    </message>
    <message>
        <source>записан</source>
        <translation>записаний</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>настройка сейчас недоступна</source>
        <translation>налаштування зараз недоступне</translation>
    </message>
    <message>
        <source>длиннее %1 символов</source>
        <translation>довше за %1 символів</translation>
    </message>
    <message>
        <source>недопустимые символы</source>
        <translation>неприпустимі символи</translation>
    </message>
    <message>
        <source>Введено некорректное значение</source>
        <translation>Введено некоректне значення</translation>
    </message>
    <message>
        <source>код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB</source>
        <translation>код ключа — 12 шістнадцяткових цифр (0–9, A–F), наприклад 01-23-45-67-89-AB</translation>
    </message>
    <message>
        <source>код VALET — не более %1 цифр</source>
        <translation>код VALET — не більше %1 цифр</translation>
    </message>
    <message>
        <source>Введен недопустимый код</source>
        <translation>Введено неприпустимий код</translation>
    </message>
    <message>
        <source>запрос баланса — не более %1 символов: цифры и знаки «*», «#», «+», «,»</source>
        <translation>запит балансу — не більше %1 символів: цифри та знаки «*», «#», «+», «,»</translation>
    </message>
    <message>
        <source>номер телефона — не более %1 символов: цифры и знаки «+», «*», «#», «,»</source>
        <translation>номер телефону — не більше %1 символів: цифри та знаки «+», «*», «#», «,»</translation>
    </message>
    <message>
        <source>пункта %1 у этой настройки нет</source>
        <translation>пункту %1 у цього налаштування немає</translation>
    </message>
    <message>
        <source>%1 — не число</source>
        <translation>%1 — не число</translation>
    </message>
    <message>
        <source>%1 — не целое число</source>
        <translation>%1 — не ціле число</translation>
    </message>
    <message>
        <source>%1 — ожидается «да» или «нет»</source>
        <translation>%1 — очікується «так» або «ні»</translation>
    </message>
    <message>
        <source>%1 — не пункт настройки «%2»; пункты: %3</source>
        <translation>%1 — не пункт налаштування «%2»; пункти: %3</translation>
    </message>
    <message>
        <source>%1 — есть символы, которых нет в кодировке устройства</source>
        <translation>%1 — є символи, яких немає в кодуванні пристрою</translation>
    </message>
    <message>
        <source>%1 вне диапазона %2</source>
        <translation>%1 поза діапазоном %2</translation>
    </message>
    <message>
        <source>переключатель выключается выбором другого пункта</source>
        <translation>перемикач вимикається вибором іншого пункту</translation>
    </message>
    <message>
        <source>%1 не принят: %2</source>
        <translation>%1 не прийнято: %2</translation>
    </message>
    <message>
        <source>%1 вне шкалы %2</source>
        <translation>%1 поза шкалою %2</translation>
    </message>
    <message>
        <source>эту настройку нельзя задать</source>
        <translation>це налаштування не можна задати</translation>
    </message>
    <message>
        <source>недоступно</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>%1 — не действие; пишите как в таблице: «...», «&lt;», «&gt;», «2.5 &lt;», «&lt; 7.0 &gt;», «&lt; 1.5 &gt; x 3 пауза 0.5»</source>
        <translation>%1 — не дія; пишіть як у таблиці: «...», «&lt;», «&gt;», «2.5 &lt;», «&lt; 7.0 &gt;», «&lt; 1.5 &gt; x 3 пауза 0.5»</translation>
    </message>
    <message>
        <source>у действия «...» нет задержки</source>
        <translation>у дії «...» немає затримки</translation>
    </message>
    <message>
        <source>в режиме этого выхода условий движения нет</source>
        <translation>у режимі цього виходу умов руху немає</translation>
    </message>
    <message>
        <source>действия выхода задаются только в режиме «Универсальный»</source>
        <translation>дії виходу задаються лише в режимі «Універсальний»</translation>
    </message>
    <message>
        <source>%1 длиннее %2 символов</source>
        <translation>%1 довше за %2 символів</translation>
    </message>
    <message>
        <source>настройки %1 нет (см. show)</source>
        <translation>налаштування %1 немає (див. show)</translation>
    </message>
    <message>
        <source>файл не JSON или не в UTF-8 (байт %1)</source>
        <translation>файл не JSON або не в UTF-8 (байт %1)</translation>
    </message>
    <message>
        <source>%1: настройка названа дважды</source>
        <translation>%1: налаштування названо двічі</translation>
    </message>
    <message>
        <source>файл не настроек: нет &quot;format&quot;: &quot;%1&quot;</source>
        <translation>файл не налаштувань: немає &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>версия файла настроек не %1</source>
        <translation>версія файлу налаштувань не %1</translation>
    </message>
    <message>
        <source>нет объекта &quot;settings&quot;</source>
        <translation>немає об&apos;єкта &quot;settings&quot;</translation>
    </message>
    <message>
        <source>%1: значение не строка в кавычках</source>
        <translation>%1: значення не рядок у лапках</translation>
    </message>
    <message>
        <source>значения, которые нельзя ввести, в файл настроек не переносятся: %1</source>
        <translation>значення, які не можна ввести, у файл налаштувань не переносяться: %1</translation>
    </message>
    <message>
        <source>; и ещё %1</source>
        <translation>; і ще %1</translation>
    </message>
    <message>
        <source>%1: %2 не удержалось, стало %3 (значения противоречат друг другу)</source>
        <translation>%1: %2 не втрималося, стало %3 (значення суперечать одне одному)</translation>
    </message>
    <message>
        <source>начало файла</source>
        <translation>початок файлу</translation>
    </message>
    <message>
        <source>%1: число слишком велико (значение настройки пишется строкой в кавычках)</source>
        <translation>%1: число завелике (значення налаштування записується рядком у лапках)</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(порожньо)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Конфигуратор Zelmar720</source>
        <translation>Конфігуратор Zelmar720</translation>
    </message>
    <message>
        <source>Язык окна: %1 или %2 (по умолчанию — язык системы).</source>
        <translation>Мова вікна: %1 або %2 (типово — мова системи).</translation>
    </message>
    <message>
        <source>Работать со встроенным демо-блоком (без устройства).</source>
        <translation>Працювати з вбудованим демо-блоком (без пристрою).</translation>
    </message>
    <message>
        <source>Сохранить снимки всех вкладок в ПАПКУ и выйти.</source>
        <translation>Зберегти знімки всіх вкладок у ТЕКУ і вийти.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>ТЕКА</translation>
    </message>
    <message>
        <source>Закрыть окно через МС миллисекунд работы (для проверки установки).</source>
        <translation>Закрити вікно через МС мілісекунд роботи (для перевірки встановлення).</translation>
    </message>
    <message>
        <source>МС</source>
        <translation>МС</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Файл конфигурации (.720), который открыть.</source>
        <translation>Файл конфігурації (.720), який відкрити.</translation>
    </message>
    <message>
        <source>нужно число миллисекунд</source>
        <translation>потрібне число мілісекунд</translation>
    </message>
    <message>
        <source>Не удалось запустить демо-блок: %1</source>
        <translation>Не вдалося запустити демо-блок: %1</translation>
    </message>
    <message>
        <source>Демо-блок</source>
        <translation>Демо-блок</translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>Сборка от: %1</source>
        <translation>Збірка від: %1</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>Журнал работ</source>
        <translation>Журнал робіт</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Готов</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Сброс настроек</source>
        <translation>Скидання</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Вычитать</source>
        <translation>Зчитати</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Восстановить…</source>
        <translation>Відновити…</translation>
    </message>
    <message>
        <source>Восстановить конфигурацию из резервной копии</source>
        <translation>Відновити конфігурацію з резервної копії</translation>
    </message>
    <message>
        <source>Инфо</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Получить информацию об устройстве</source>
        <translation>Отримати інформацію про пристрій</translation>
    </message>
    <message>
        <source>Выбрать прошивку</source>
        <translation>Вибрати прошивку</translation>
    </message>
    <message>
        <source>Выбор файла прошивки</source>
        <translation>Вибір файлу прошивки</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Отчёт для поддержки…</source>
        <translation>Звіт для підтримки…</translation>
    </message>
    <message>
        <source>Сохранить отчёт для поддержки</source>
        <translation>Зберегти звіт для підтримки</translation>
    </message>
    <message>
        <source>Помощник порта…</source>
        <translation>Помічник порту…</translation>
    </message>
    <message>
        <source>Что мешает работать с портом и как это исправить</source>
        <translation>Що заважає працювати з портом і як це виправити</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Настройка акселерометра</source>
        <translation>Налаштування акселерометра</translation>
    </message>
    <message>
        <source>Выполнение команды</source>
        <translation>Виконання команди</translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation>Перевірка запису</translation>
    </message>
    <message>
        <source>
… и ещё %1</source>
        <translation>
… і ще %1</translation>
    </message>
    <message>
        <source>Версия прошивки: %1
Версия модема: %2
IMEI: %3</source>
        <translation>Версія прошивки: %1
Версія модему: %2
IMEI: %3</translation>
    </message>
    <message>
        <source>Не указан файл прошивки</source>
        <translation>Не вказано файл прошивки</translation>
    </message>
    <message>
        <source>Не удалось прочитать резервные копии устройства: </source>
        <translation>Не вдалося прочитати резервні копії пристрою: </translation>
    </message>
    <message>
        <source>Резервная копия не записана: устройство не подключено</source>
        <translation>Резервну копію не записано: пристрій не підключено</translation>
    </message>
    <message>
        <source>Отчёт для поддержки</source>
        <translation>Звіт для підтримки</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти звіт &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Отчёт сохранён: </source>
        <translation>Звіт збережено: </translation>
    </message>
    <message>
        <source>Выбранный порт

</source>
        <translation>Вибраний порт

</translation>
    </message>
    <message>
        <source>Все порты

</source>
        <translation>Усі порти

</translation>
    </message>
    <message>
        <source>Помощник порта</source>
        <translation>Помічник порту</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source> с.</source>
        <translation> с.</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Импульс</source>
        <translation>Імпульс</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Раз</source>
        <translation>Разів</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Настройки совпадают, но отличаются байты</source>
        <translation>Налаштування збігаються, але відрізняються байти</translation>
    </message>
    <message>
        <source>Копия не отличается от документа</source>
        <translation>Копія не відрізняється від документа</translation>
    </message>
    <message>
        <source>Загрузить в документ</source>
        <translation>Завантажити в документ</translation>
    </message>
    <message>
        <source>Записать в устройство</source>
        <translation>Записати в пристрій</translation>
    </message>
    <message>
        <source>Восстановление конфигурации</source>
        <translation>Відновлення конфігурації</translation>
    </message>
    <message>
        <source>Резервных копий этого устройства нет</source>
        <translation>Резервних копій цього пристрою немає</translation>
    </message>
    <message>
        <source>Резервные копии устройства, новые сверху:</source>
        <translation>Резервні копії пристрою, нові зверху:</translation>
    </message>
    <message>
        <source>Отличия выбранной копии от документа</source>
        <translation>Відмінності вибраної копії від документа</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Файл прошивки не выбран</source>
        <translation>Файл прошивки не вибрано</translation>
    </message>
    <message>
        <source>Имя файла прошивки</source>
        <translation>Ім&apos;я файлу прошивки</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Сервіс</translation>
    </message>
    <message>
        <source>Проверять запись чтением</source>
        <translation>Перевіряти запис читанням</translation>
    </message>
    <message>
        <source>Резервных копий на устройство</source>
        <translation>Резервних копій на пристрій</translation>
    </message>
    <message>
        <source>Порт устройства</source>
        <translation>Порт пристрою</translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Программное обеспечение устройства</source>
        <translation>Програмне забезпечення пристрою</translation>
    </message>
    <message>
        <source>Будет выполнена калибровка встроенного акселерометра.
Заводские настройки при этом будут утеряны.</source>
        <translation>Буде виконано калібрування вбудованого акселерометра.
Заводські налаштування при цьому буде втрачено.</translation>
    </message>
    <message>
        <source>подготовка...</source>
        <translation>підготовка...</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Зафиксируйте плату верхней стороной вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату верхнім боком догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка верхней стороной вверх</source>
        <translation>Калібрування верхнім боком догори</translation>
    </message>
    <message>
        <source>шаг 1 из 6</source>
        <translation>крок 1 з 6</translation>
    </message>
    <message>
        <source>Далее &gt;</source>
        <translation>Далі &gt;</translation>
    </message>
    <message>
        <source>Зафиксируйте плату нижней стороной вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату нижнім боком догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка нижней стороной вверх</source>
        <translation>Калібрування нижнім боком догори</translation>
    </message>
    <message>
        <source>шаг 2 из 6</source>
        <translation>крок 2 з 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату правым ребром вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату правим ребром догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка правым ребром вверх</source>
        <translation>Калібрування правим ребром догори</translation>
    </message>
    <message>
        <source>шаг 3 из 6</source>
        <translation>крок 3 з 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату левым ребром вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату лівим ребром догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка левым ребром вверх</source>
        <translation>Калібрування лівим ребром догори</translation>
    </message>
    <message>
        <source>шаг 4 из 6</source>
        <translation>крок 4 з 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату передним ребром вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату переднім ребром догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка передним ребром вверх</source>
        <translation>Калібрування переднім ребром догори</translation>
    </message>
    <message>
        <source>шаг 5 из 6</source>
        <translation>крок 5 з 6</translation>
    </message>
    <message>
        <source>Зафиксируйте плату задним ребром вверх и нажмите Далее</source>
        <translation>Зафіксуйте плату заднім ребром догори й натисніть Далі</translation>
    </message>
    <message>
        <source>Калибровка задним ребром вверх</source>
        <translation>Калібрування заднім ребром догори</translation>
    </message>
    <message>
        <source>шаг 6 из 6</source>
        <translation>крок 6 з 6</translation>
    </message>
    <message>
        <source>Параметры записи и резервных копий, сравнение с устройством, отчёт для поддержки</source>
        <translation>Параметри запису й резервних копій, порівняння з пристроєм, звіт для підтримки</translation>
    </message>
    <message>
        <source>Найти настройку</source>
        <translation>Знайти налаштування</translation>
    </message>
    <message>
        <source>Было: </source>
        <translation>Було: </translation>
    </message>
    <message>
        <source>Настроить несколько устройств…</source>
        <translation>Налаштувати кілька пристроїв…</translation>
    </message>
    <message>
        <source>Записать открытую конфигурацию в несколько устройств сразу</source>
        <translation>Записати відкриту конфігурацію в кілька пристроїв одразу</translation>
    </message>
    <message>
        <source>Сравнить с устройством…</source>
        <translation>Порівняти з пристроєм…</translation>
    </message>
    <message>
        <source>Сравнить конфигурацию устройства с документом</source>
        <translation>Порівняти конфігурацію пристрою з документом</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Опознание</source>
        <translation>Розпізнавання</translation>
    </message>
    <message>
        <source>Чтение</source>
        <translation>Читання</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Настроить несколько устройств</source>
        <translation>Налаштувати кілька пристроїв</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Хід</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Только проверить, не записывая</source>
        <translation>Лише перевірити, не записуючи</translation>
    </message>
    <message>
        <source>Таблица машин…</source>
        <translation>Таблиця машин…</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Зберегти звіт…</translation>
    </message>
    <message>
        <source>Таблица машин</source>
        <translation>Таблиця машин</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>Таблица машин не открывается: </source>
        <translation>Таблиця машин не відкривається: </translation>
    </message>
    <message>
        <source>Таблица машин не принята: </source>
        <translation>Таблицю машин не прийнято: </translation>
    </message>
    <message>
        <source>Устройств: %1, успешно: %2, с ошибкой: %3</source>
        <translation>Пристроїв: %1, успішно: %2, з помилкою: %3</translation>
    </message>
    <message>
        <source>Отчёт не сохранён: </source>
        <translation>Звіт не збережено: </translation>
    </message>
    <message>
        <source>Взять все</source>
        <translation>Взяти всі</translation>
    </message>
    <message>
        <source>Оставить все</source>
        <translation>Залишити всі</translation>
    </message>
    <message>
        <source>Сравнение с устройством</source>
        <translation>Порівняння з пристроєм</translation>
    </message>
    <message>
        <source>Конфигурация устройства совпадает с документом</source>
        <translation>Конфігурація пристрою збігається з документом</translation>
    </message>
    <message>
        <source>Настройки, которые в устройстве отличаются от документа:</source>
        <translation>Налаштування, які в пристрої відрізняються від документа:</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>В документе</source>
        <translation>У документі</translation>
    </message>
    <message>
        <source>В устройстве</source>
        <translation>У пристрої</translation>
    </message>
    <message>
        <source>Взять из устройства</source>
        <translation>Взяти з пристрою</translation>
    </message>
    <message>
        <source>Блок не изменён: ни один шаг калибровки ему ещё не передан.</source>
        <translation>Блок не змінено: жодного кроку калібрування йому ще не передано.</translation>
    </message>
    <message>
        <source>Блок выполняет последний шаг: если он его завершит, новая калибровка сохранится, иначе в блоке останутся прежние значения.</source>
        <translation>Блок виконує останній крок: якщо він його завершить, нове калібрування збережеться, інакше в блоці залишаться попередні значення.</translation>
    </message>
    <message>
        <source>Выполнено шагов: %1 из 6. Блок сохраняет калибровку только после шестого шага, поэтому в нём остаются прежние значения; чтобы откалибровать его, пройдите все шаги заново.</source>
        <translation>Виконано кроків: %1 з 6. Блок зберігає калібрування лише після шостого кроку, тому в ньому залишаються попередні значення; щоб відкалібрувати його, пройдіть усі кроки знову.</translation>
    </message>
    <message>
        <source>Прервать калибровку акселерометра?</source>
        <translation>Перервати калібрування акселерометра?</translation>
    </message>
    <message>
        <source>Брелок %1 уже записан в «Ключ %2».
Перенести его в «Ключ %3» или оставить в обоих?</source>
        <translation>Брелок %1 уже записано в «Ключ %2».
Перенести його в «Ключ %3» чи залишити в обох?</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Оставить в обоих</source>
        <translation>Залишити в обох</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Устройства ещё настраиваются. Прервать настройку и закрыть окно?
Каждое устройство сохранит либо прежнюю конфигурацию, либо новую целиком.</source>
        <translation>Пристрої ще налаштовуються. Перервати налаштування й закрити вікно?
Кожен пристрій збереже або попередню конфігурацію, або нову повністю.</translation>
    </message>
    <message>
        <source>«%1» — не число. Введите число; дробную часть отделяют запятой или точкой.</source>
        <translation>«%1» — не число. Введіть число; дробову частину відокремлюють комою або крапкою.</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Лист настроек</source>
        <translation>Лист налаштувань</translation>
    </message>
    <message>
        <source>Скрыть телефонные номера</source>
        <translation>Приховати телефонні номери</translation>
    </message>
    <message>
        <source>Мастерская:</source>
        <translation>Майстерня:</translation>
    </message>
    <message>
        <source>Мастер:</source>
        <translation>Майстер:</translation>
    </message>
    <message>
        <source>Указать устройство: IMEI %1, прошивка %2</source>
        <translation>Вказати пристрій: IMEI %1, прошивка %2</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Зберегти PDF…</translation>
    </message>
    <message>
        <source>Не удалось сохранить лист &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти лист &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Лист настроек сохранён: </source>
        <translation>Лист налаштувань збережено: </translation>
    </message>
    <message>
        <source>Лист настроек…</source>
        <translation>Лист налаштувань…</translation>
    </message>
    <message>
        <source>Лист настроек для клиента: печать или PDF</source>
        <translation>Лист налаштувань для клієнта: друк або PDF</translation>
    </message>
    <message>
        <source>Файла &quot;%1&quot; больше нет; он убран из списка недавних файлов</source>
        <translation>Файлу &quot;%1&quot; більше немає; його прибрано зі списку нещодавніх файлів</translation>
    </message>
    <message>
        <source>Шаблонов ещё нет: их сохраняет «%1»</source>
        <translation>Шаблонів ще немає: їх зберігає «%1»</translation>
    </message>
    <message>
        <source>Шаблон:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Имя шаблона:</source>
        <translation>Ім&apos;я шаблону:</translation>
    </message>
    <message>
        <source>Шаблон &quot;%1&quot; уже есть. Заменить его?</source>
        <translation>Шаблон &quot;%1&quot; вже є. Замінити його?</translation>
    </message>
    <message>
        <source>Не удалось сохранить шаблон &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти шаблон &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Перетащите один файл: окно открывает один документ</source>
        <translation>Перетягніть один файл: вікно відкриває один документ</translation>
    </message>
    <message>
        <source>Создать из шаблона…</source>
        <translation>Створити із шаблону…</translation>
    </message>
    <message>
        <source>Новая конфигурация из сохранённого шаблона</source>
        <translation>Нова конфігурація зі збереженого шаблону</translation>
    </message>
    <message>
        <source>Сохранить как шаблон…</source>
        <translation>Зберегти як шаблон…</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию как шаблон под именем</source>
        <translation>Зберегти конфігурацію як шаблон під іменем</translation>
    </message>
    <message>
        <source>Открытая конфигурация</source>
        <translation>Відкрита конфігурація</translation>
    </message>
    <message>
        <source>Шаблон не открывается: </source>
        <translation>Шаблон не відкривається: </translation>
    </message>
    <message>
        <source>открытая конфигурация</source>
        <translation>відкрита конфігурація</translation>
    </message>
    <message>
        <source>Шаблон — %1; таблица машин не выбрана</source>
        <translation>Шаблон — %1; таблицю машин не вибрано</translation>
    </message>
    <message>
        <source>Шаблон — %1; таблица машин: %2 (строк: %3)</source>
        <translation>Шаблон — %1; таблиця машин: %2 (рядків: %3)</translation>
    </message>
    <message>
        <source>Изменения в устройстве</source>
        <translation>Зміни в пристрої</translation>
    </message>
    <message>
        <source>Запись изменит в устройстве эти настройки (значение в устройстве | значение после записи):</source>
        <translation>Запис змінить у пристрої ці налаштування (значення в пристрої | значення після запису):</translation>
    </message>
    <message>
        <source>Показывать изменения перед записью</source>
        <translation>Показувати зміни перед записом</translation>
    </message>
    <message>
        <source>Проверить соединение</source>
        <translation>Перевірити з&apos;єднання</translation>
    </message>
    <message>
        <source>Отправить сейчас</source>
        <translation>Надіслати зараз</translation>
    </message>
    <message>
        <source>Хранилище записей</source>
        <translation>Сховище записів</translation>
    </message>
    <message>
        <source>Журнал работ и резервные копии конфигураций хранятся в файлах этого компьютера или в общей базе данных PostgreSQL, которой пользуются все рабочие места мастерской. Пустой адрес — файлы этого компьютера. Пароль к базе указывается в файле ~/.pgpass, а не в адресе. Пока общая база недоступна, записи сохраняются здесь и отправляются позже.</source>
        <translation>Журнал робіт і резервні копії конфігурацій зберігаються у файлах цього комп&apos;ютера або в спільній базі даних PostgreSQL, якою користуються всі робочі місця майстерні. Порожня адреса — файли цього комп&apos;ютера. Пароль до бази вказується у файлі ~/.pgpass, а не в адресі. Поки спільна база недоступна, записи зберігаються тут і надсилаються пізніше.</translation>
    </message>
    <message>
        <source>Адрес базы:</source>
        <translation>Адреса бази:</translation>
    </message>
    <message>
        <source>Уберите пароль из адреса: окно хранит адрес открыто. Пароль указывается в файле ~/.pgpass или в переменной PGPASSWORD.</source>
        <translation>Приберіть пароль з адреси: вікно зберігає адресу відкрито. Пароль вказується у файлі ~/.pgpass або у змінній PGPASSWORD.</translation>
    </message>
    <message>
        <source>Записи будут храниться в файлах этого компьютера.</source>
        <translation>Записи зберігатимуться у файлах цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Соединение…</source>
        <translation>З&apos;єднання…</translation>
    </message>
    <message>
        <source>Нет соединения: %1</source>
        <translation>Немає з&apos;єднання: %1</translation>
    </message>
    <message>
        <source>Соединение установлено, таблицы записей готовы.</source>
        <translation>З&apos;єднання встановлено, таблиці записів готові.</translation>
    </message>
    <message>
        <source>Отправлено записей: %1.</source>
        <translation>Надіслано записів: %1.</translation>
    </message>
    <message>
        <source>Не отправлены остальные: %1</source>
        <translation>Решту не надіслано: %1</translation>
    </message>
    <message>
        <source>Ждут отправки в общее хранилище: %1</source>
        <translation>Чекають надсилання до спільного сховища: %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать резервную копию %1: %2</source>
        <translation>Не вдалося прочитати резервну копію %1: %2</translation>
    </message>
    <message>
        <source>Рабочее место</source>
        <translation>Робоче місце</translation>
    </message>
    <message>
        <source>Адрес общего хранилища записей не принят (%1): записи хранятся в файлах этого компьютера.</source>
        <translation>Адресу спільного сховища записів не прийнято (%1): записи зберігаються у файлах цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Хранилище записей…</source>
        <translation>Сховище записів…</translation>
    </message>
    <message>
        <source>Где хранятся журнал работ и резервные копии: на этом компьютере или в общей базе мастерской</source>
        <translation>Де зберігаються журнал робіт і резервні копії: на цьому комп&apos;ютері чи в спільній базі майстерні</translation>
    </message>
</context>
</TS>
