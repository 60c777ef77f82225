#include "Configurator/Records/Report.h"

#include "Configurator/Catalogue/Masking.h"
#include "Configurator/Catalogue/ShowText.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Records.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <system_error>
#include <zip.h>

namespace Zelmar {

namespace {

std::string LocalDate(std::time_t ATime) {
  std::tm Local{};
  ::localtime_r(&ATime, &Local);
  char Text[32];
  std::strftime(Text, sizeof Text, "%Y-%m-%d", &Local);
  return Text;
}

// The whole file, or nothing with the reason in AWhy.
std::optional<std::string> ReadWhole(const std::string& APath, std::string& AWhy) {
  std::ifstream File(APath, std::ios::binary);
  if (!File) {
    AWhy = errno == ENOENT ? "нет" : std::string("не прочитан: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string Content(std::istreambuf_iterator<char>(File), {});
  if (File.bad()) {
    AWhy = "не прочитан";
    return std::nullopt;
  }
  return Content;
}

bool IsHexDigit(char C) {
  return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

// A registered fob's code was the message of a key job: each hex digit becomes 0, so that the
// code's length still shows.
std::string MaskKeyCode(std::string AMessage) {
  for (char& C : AMessage)
    if (IsHexDigit(C)) C = '0';
  return AMessage;
}

// A value a message quotes ("+7 916 765-43-21", a VALET code, a key code) may be private: lines
// written before messages were kept apart from their values quoted what a page refused. Within
// quotes each digit becomes 0, and each hex digit of what is a code (hex digits, dashes and
// spaces only); the rest of the words stay, so the message still reads.
std::string MaskQuoted(std::string AText) {
  for (std::size_t Open = AText.find('"'); Open != std::string::npos;) {
    const std::size_t Close = AText.find('"', Open + 1);
    if (Close == std::string::npos) break;
    const std::string_view Quoted(AText.data() + Open + 1, Close - Open - 1);
    const bool Code = std::all_of(Quoted.begin(), Quoted.end(),
                                  [](char C) { return IsHexDigit(C) || C == '-' || C == ' '; });
    for (std::size_t I = Open + 1; I < Close; ++I)
      if ((AText[I] >= '0' && AText[I] <= '9') || (Code && IsHexDigit(AText[I]))) AText[I] = '0';
    Open = AText.find('"', Close + 1);
  }
  return AText;
}

TJournalMessage MaskedMessage(TJob AJob, TJournalMessage AMessage) {
  if (AJob == TJob::Key && AMessage.Context.empty()) AMessage.Text = MaskKeyCode(AMessage.Text);
  AMessage.Text = MaskQuoted(std::move(AMessage.Text));
  for (std::string& Argument : AMessage.Arguments)
    Argument = MaskQuoted(std::move(Argument));
  return AMessage;
}

// The journal as the bundle carries it: the records the reader takes, written back as the journal
// writes them, with the key codes masked; torn or malformed lines are counted in ASkipped and
// left out. Nothing, with the reason in AWhy, when the file is missing or cannot be read.
std::string BundledLines(TJournalContent AContent) {
  std::string Text;
  for (TJobRecord& Record : AContent.Records) {
    Record.Message = MaskedMessage(Record.Job, std::move(Record.Message));
    Text += FormatJournalLine(Record);
  }
  return Text;
}

std::optional<std::string> BundledJournal(const std::string& APath, std::size_t& ASkipped,
                                          std::string& AWhy) {
  struct stat Status {};
  if (::stat(APath.c_str(), &Status) != 0) {
    AWhy = errno == ENOENT ? "нет" : std::string("не прочитан: ") + std::strerror(errno);
    return std::nullopt;
  }
  TJournalContent Content;
  try {
    Content = TJobJournal(APath).Read();
  } catch (const std::system_error& E) {
    AWhy = "не прочитан: " + E.code().message();
    return std::nullopt;
  }
  ASkipped = Content.Skipped;
  return BundledLines(std::move(Content));
}

[[noreturn]] void FailZip(const std::string& AWhat, const char* AReason) {
  throw std::runtime_error("архив не создан (" + AWhat + "): " + AReason);
}

// A libzip error of our own, released however the archive's making ends.
class TZipError {
public:
  TZipError() { zip_error_init(&FError); }
  ~TZipError() { zip_error_fini(&FError); }
  TZipError(const TZipError&) = delete;
  TZipError& operator=(const TZipError&) = delete;
  zip_error_t* Get() { return &FError; }
  const char* Text() { return zip_error_strerror(&FError); }

private:
  zip_error_t FError;
};

} // namespace

std::string ProgramDescription(const std::string& AModulePath,
                               std::chrono::system_clock::time_point ANow) {
  char Version[64];
  std::snprintf(Version, sizeof Version, "Версия: %u.%2.2u (%u.%u.%u.%u)", ZELMAR_VERSION_MAJOR,
                ZELMAR_VERSION_MINOR, ZELMAR_VERSION_MAJOR, ZELMAR_VERSION_MINOR,
                ZELMAR_VERSION_PATCH, ZELMAR_VERSION_BUILD);
  std::string Text = std::string("Конфигуратор Zelmar720\n") + Version + "\n";
  Text += "Программа: " + AModulePath + "\n";
  struct stat Status {};
  if (::stat(AModulePath.c_str(), &Status) == 0)
    Text += "Сборка от: " + LocalDate(Status.st_mtime) + "\n";
  struct utsname System {};
  if (::uname(&System) == 0)
    Text += std::string("ОС: ") + System.sysname + " " + System.release + " " + System.version +
            " " + System.machine + "\n";
  Text += "Отчёт создан: " + JournalTime(ANow) + "\n";
  return Text;
}

void TakeChosenRecords(TReportInputs& AInputs) {
  const std::shared_ptr<TRecords> Chosen = Records();
  AInputs.JournalPath = Chosen->Local().Journal().Path();
  if (!Chosen->Shared()) return;
  AInputs.SharedRecords = Chosen->Place();
  try {
    AInputs.SharedJournal = Chosen->Read();
  } catch (const std::exception&) {
    // version.txt says it was not read
  }
}

TDiagnosticReport::TDiagnosticReport(const TReportInputs& AInputs) {
  std::string Version = AInputs.Version;
  std::string Why;
  const auto Trace = ReadWhole(AInputs.TracePath, Why);
  if (!Trace) Version += "Журнал трассировки " + AInputs.TracePath + ": " + Why + "\n";
  if (AInputs.Traffic.empty()) Version += "Обмен с устройством: не записан\n";
  std::size_t Skipped = 0;
  std::optional<std::string> Journal;
  if (!AInputs.SharedRecords.empty()) {
    Version += "Записи: общее хранилище " + AInputs.SharedRecords + "\n";
    if (AInputs.SharedJournal)
      Journal = BundledLines(*AInputs.SharedJournal);
    else
      Version += "Журнал работ " + AInputs.SharedRecords + ": не прочитан\n";
  } else {
    Journal = BundledJournal(AInputs.JournalPath, Skipped, Why);
    if (!Journal) Version += "Журнал работ " + AInputs.JournalPath + ": " + Why + "\n";
  }
  if (Skipped != 0)
    Version += "Журнал работ " + AInputs.JournalPath +
               ": пропущено повреждённых строк: " + std::to_string(Skipped) + "\n";
  if (!AInputs.Image) Version += "Конфигурация: не включена\n";

  FEntries.emplace_back("version.txt", Version);
  if (Trace) FEntries.emplace_back("trace.log", *Trace);
  FEntries.emplace_back("traffic.txt", AInputs.Traffic);
  if (Journal) FEntries.emplace_back("journal.log", *Journal);
  if (AInputs.Image) {
    const std::vector<std::uint8_t> Masked = MaskPrivateSettings(*AInputs.Image);
    FEntries.emplace_back("configuration.720", std::string(Masked.begin(), Masked.end()));
    FEntries.emplace_back("configuration.txt", ShowImage(Masked));
  }
}

std::vector<std::uint8_t> TDiagnosticReport::Archive() const {
  // Made in memory, so that the file is written once, whole, by the safe save.
  TZipError Error;
  zip_source_t* Buffer = zip_source_buffer_create(nullptr, 0, 0, Error.Get());
  if (!Buffer) FailZip("буфер", Error.Text());
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> Held(Buffer, zip_source_free);
  zip_t* Archive = zip_open_from_source(Buffer, ZIP_TRUNCATE, Error.Get());
  if (!Archive) FailZip("открытие", Error.Text());
  zip_source_keep(Buffer); // the archive's close would free it; its bytes are read after
  // Any failure from here on discards the archive unwritten.
  const auto Discard = [Archive](const std::string& AWhat) {
    const std::string Reason = zip_strerror(Archive);
    zip_discard(Archive);
    FailZip(AWhat, Reason.c_str());
  };
  const std::time_t Now = std::time(nullptr);
  for (const auto& [Name, Content] : FEntries) {
    zip_source_t* Data = zip_source_buffer(Archive, Content.data(), Content.size(), 0);
    if (!Data) Discard(Name);
    const zip_int64_t Index = zip_file_add(Archive, Name.c_str(), Data, ZIP_FL_ENC_UTF_8);
    if (Index < 0) {
      zip_source_free(Data);
      Discard(Name);
    }
    // Unpacked, the entries are the user's alone, as the archive is.
    const auto Entry = static_cast<zip_uint64_t>(Index);
    if (zip_file_set_external_attributes(Archive, Entry, 0, ZIP_OPSYS_UNIX, 0100600u << 16) != 0 ||
        zip_file_set_mtime(Archive, Entry, Now, 0) != 0)
      Discard(Name);
  }
  if (zip_close(Archive) != 0) Discard("запись");
  if (zip_source_open(Buffer) != 0) FailZip("чтение", zip_error_strerror(zip_source_error(Buffer)));
  std::vector<std::uint8_t> Bytes;
  std::uint8_t Chunk[65536];
  for (;;) {
    const zip_int64_t Read = zip_source_read(Buffer, Chunk, sizeof Chunk);
    if (Read < 0) {
      const std::string Reason = zip_error_strerror(zip_source_error(Buffer));
      zip_source_close(Buffer);
      FailZip("чтение", Reason.c_str());
    }
    if (Read == 0) break;
    Bytes.insert(Bytes.end(), Chunk, Chunk + Read);
  }
  zip_source_close(Buffer);
  return Bytes;
}

void TDiagnosticReport::Save(const std::string& AFileName) const {
  WritePrivateFileSafely(AFileName, Archive());
}

} // namespace Zelmar
