/*
 * Holds every text the jobs show or record, as source strings marked with TrNoop in the "Jobs"
 * context. Journal messages carry one of these constants with its arguments in no language.
 * Tr("Jobs", ...) turns the constant into the language chosen when it is shown, and Args fills %1,
 * %2 and %3 in order.
 */
#pragma once
// What the jobs tell, the same in every front end: written here once, in the "Jobs" context.

#include "Configurator/Core/Tr.h"

namespace Zelmar::Jobs {

inline constexpr const char* kReadDone = TrNoop("Jobs", "Конфигурация успешно вычитана");
inline constexpr const char* kWriteDone = TrNoop("Jobs", "Конфигурация успешно записана");
// %1: the firmware file's name, which the journal keeps so.
inline constexpr const char* kFirmwareDone =
    TrNoop("Jobs", "Программное обеспечение успешно обновлено (файл %1)");
// %1: how many settings change.
inline constexpr const char* kChangesFound = TrNoop("Jobs", "Изменится настроек: %1");
inline constexpr const char* kNothingToWrite =
    TrNoop("Jobs", "Записывать нечего: устройство уже хранит эту конфигурацию");
inline constexpr const char* kOnlyBytesDiffer =
    TrNoop("Jobs", "Настройки не отличаются, но отличаются байты");
inline constexpr const char* kEngineDone = TrNoop("Jobs", "Проверка успешно завершена");
inline constexpr const char* kCalibrationDone =
    TrNoop("Jobs", "Калибровка успешно завершена.\n"
                   "Значения сохранены в энергонезависимой памяти системы.");
// Told when the unit's line dies under a job.
inline constexpr const char* kLineLost = TrNoop("Jobs", "Канал связи более недоступен");
inline constexpr const char* kUncorrectedImage =
    TrNoop("Jobs", "Конфигурация не записана: некоторые значения выходят за допустимые границы. "
                   "Откройте или вычитайте конфигурацию заново.");
// %1: the IMEI the backup belongs to, %2: the IMEI of the unit now connected.
inline constexpr const char* kOtherUnit = TrNoop(
    "Jobs", "Резервная копия устройства с IMEI %1 не записана: подключено устройство с IMEI %2");
// %1: the file's size in bytes, %2: the unit's firmware area in bytes.
inline constexpr const char* kFirmwareTooLarge =
    TrNoop("Jobs", "файл прошивки (%1 байт) больше области прошивки устройства (%2 байт)");
inline constexpr const char* kFirmwareChecking =
    TrNoop("Jobs", "Проверка контрольной суммы продолжается: прошивка уже записана, и "
                   "устройство проверяет её до конца; дождитесь результата");
// %1: the path LoadFirmwareFile was given, refused because stat or fstat found no regular file.
inline constexpr const char* kFirmwareNotFile =
    TrNoop("Jobs", "\"%1\" — не обычный файл: прошивка берётся только из файла");
// %1: the path; raised only after reading returned no byte at all.
inline constexpr const char* kFirmwareEmptyFile = TrNoop("Jobs", "Файл прошивки \"%1\" пуст");
// %1: the path, %2: the strerror text for the failing stat, open, fstat or read.
inline constexpr const char* kFirmwareUnreadable =
    TrNoop("Jobs", "Не удалось прочитать файл прошивки \"%1\": %2");
// Told once chunks may have gone and the update did not end well; %1: the backup's path.
inline constexpr const char* kFirmwareInterrupted =
    TrNoop("Jobs", "Обновление прошивки не завершено: устройство может остаться без рабочей "
                   "прошивки, пока она не будет записана снова.\n"
                   "Конфигурация устройства сохранена: %1\n"
                   "Не отключайте питание устройства и выполните обновление ещё раз.");

// What the user confirms before a firmware update.
inline constexpr const char* kFirmwareFactsUnit =
    TrNoop("Jobs", "Устройство: IMEI %1, прошивка %2");
// %1: the name without its folder, %2: the byte count, %3: the modification time as ShownLocalTime
// writes it.
inline constexpr const char* kFirmwareFactsFile = TrNoop("Jobs", "Файл: %1, %2 байт, изменён %3");
// %1: the first 12 hex digits of the hash; the ellipsis stands for the rest.
inline constexpr const char* kFirmwareFactsSha = TrNoop("Jobs", "SHA-256: %1…");
// Shown only when the unit reported a non-zero area.
inline constexpr const char* kFirmwareFactsArea =
    TrNoop("Jobs", "Область прошивки устройства: %1 байт");
// %1: the newest successful write of the same hash to this unit, in local time;
// kFirmwareNeverWritten takes its place when the journal has no such write or cannot be read.
inline constexpr const char* kFirmwareWrittenBefore =
    TrNoop("Jobs", "Этот файл уже записывался в это устройство: %1");
inline constexpr const char* kFirmwareNeverWritten =
    TrNoop("Jobs", "Этот файл в это устройство ещё не записывался");
// Always the last paragraph of the facts, after a blank line.
inline constexpr const char* kFirmwareKeepPowered =
    TrNoop("Jobs", "Не отключайте устройство и не выключайте его питание, пока идёт обновление.");
inline constexpr const char* kFirmwareQuestion = TrNoop("Jobs", "Обновить прошивку?");

// The phases and requests the front ends show while a job runs.
inline constexpr const char* kReadCheck = TrNoop("Jobs", "Проверка чтения");
inline constexpr const char* kWriteCheck = TrNoop("Jobs", "Проверка записи");
inline constexpr const char* kFirmwareCheckStarted =
    TrNoop("Jobs", "Выполняется проверка контрольной суммы...");
inline constexpr const char* kPresentFob = TrNoop("Jobs", "Поднесите брелок к считывателю");

} // namespace Zelmar::Jobs
