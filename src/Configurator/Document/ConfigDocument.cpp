/*
 * Turns files into the configurator's image and back, and runs the user's document commands on top
 * of that. Reads are bounded: a configuration file gives only its first kConfigSize bytes, a
 * settings file at most 4 MiB, and the file name's extension picks between the two formats. Open,
 * OpenFile, NewFromFile and ResetToDefaults first call AskSaveChanges, then check FActionCanceled,
 * which that method and SaveAs set. A file is always read before the document's name changes, and
 * written before it is renamed, so a failure leaves name and image as they were.
 */
#include "Configurator/Document/ConfigDocument.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Core/Utf8.h"
#include "Configurator/Document/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar {

namespace {

// Marked for translation only; Title passes it through Tr each time the title is built.
const char* const kTitle = TrNoop("Document", "Конфигуратор Zelmar720");

// Keeps the trailing slash: "cars/a.720" gives "cars/", and a name without a slash gives an empty
// folder. BareNameOf then cuts that prefix off, leaving "a.720".
std::string FolderOf(const std::string& AFileName) {
  const auto Separator = AFileName.rfind('/');
  return Separator == std::string::npos ? std::string() : AFileName.substr(0, Separator + 1);
}

std::string BareNameOf(const std::string& AFileName) {
  return AFileName.substr(FolderOf(AFileName).size());
}

// AWhat: a template with the file as %1 and the system's reason as %2.
TDocumentError SystemError(const char* AWhat, const std::string& AFileName, int AErrno) {
  return TDocumentError(Args(Tr("Document", AWhat), {AFileName, std::strerror(AErrno)}));
}

// The first kConfigSize bytes of the file (fewer when it is shorter).
// The file opened for reading; a pipe or a device is refused, never waited on.
int OpenRegular(const std::string& AFileName) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then refuses it.
  const int File = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (File < 0)
    throw SystemError(TrNoop("Document", "Не удалось открыть файл \"%1\": %2"), AFileName, errno);
  struct stat Status {};
  // When fstat fails, the zero-initialised Status has st_mode 0, which is not a folder, so the
  // "not a regular file" message is used.
  if (::fstat(File, &Status) < 0 || !S_ISREG(Status.st_mode)) {
    ::close(File);
    if (S_ISDIR(Status.st_mode))
      throw SystemError(TrNoop("Document", "Не удалось прочитать файл \"%1\": %2"), AFileName,
                        EISDIR);
    throw TDocumentError(
        Args(Tr("Document", "Файл \"%1\" не является обычным файлом"), {AFileName}));
  }
  return File;
}

// At most ALimit bytes from the file's start.
std::string ReadAtMost(const std::string& AFileName, std::size_t ALimit) {
  const int File = OpenRegular(AFileName);
  std::string Bytes;
  char Buffer[65536];
  while (Bytes.size() < ALimit) {
    // Asks for no more than is still missing, so the result never exceeds ALimit; a read
    // interrupted by a signal is retried.
    const ssize_t Result = ::read(File, Buffer, std::min(sizeof Buffer, ALimit - Bytes.size()));
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) {
      const int Error = errno;
      ::close(File);
      throw SystemError(TrNoop("Document", "Не удалось прочитать файл \"%1\": %2"), AFileName,
                        Error);
    }
    // End of file before the limit: the shorter content is returned.
    if (Result == 0) break;
    Bytes.append(Buffer, static_cast<std::size_t>(Result));
  }
  ::close(File);
  return Bytes;
}

// The first kConfigSize bytes of the file (fewer when it is shorter).
std::string ReadHead(const std::string& AFileName) { return ReadAtMost(AFileName, kConfigSize); }

} // namespace

// Far larger than any settings file or table of cars: refused unread.
std::string ReadTextFile(const std::string& AFileName) {
  // 4 << 20 is 4194304 bytes. Reading one byte more tells a file of exactly 4 MiB, which is
  // accepted, from a larger one, without reading the rest.
  constexpr std::size_t kLargest = 4 << 20;
  std::string Bytes = ReadAtMost(AFileName, kLargest + 1);
  if (Bytes.size() > kLargest)
    throw TDocumentError(
        Args(Tr("Document", "Файл \"%1\" слишком велик (больше 4 МиБ)"), {AFileName}));
  return Bytes;
}

std::string ReadConfigFile(const std::string& AFileName) {
  std::string Bytes = ReadHead(AFileName);
  // A longer file is accepted; ReadHead never reads the bytes after kConfigSize.
  if (Bytes.size() < kConfigSize)
    throw TDocumentError(
        Args(Tr("Document", "Файл \"%1\" не является файлом конфигурации: в нём %2 байт вместо %3"),
             {AFileName, std::to_string(Bytes.size()), std::to_string(kConfigSize)}));
  return Bytes;
}

TConfigDocument::TConfigDocument(TConfigurator& AConfigurator, IDocumentUser& AUser)
    : FConfigurator(AConfigurator), FUser(AUser) {}

std::string TConfigDocument::Title() const {
  if (IsDefaultDocument()) return Tr("Document", kTitle);
  return Tr("Document", kTitle) + " - \"" + FConfigFileName + "\"";
}

void TConfigDocument::SetConfigFileName(const std::string& AFileName) { SetName(AFileName, false); }

void TConfigDocument::SetName(const std::string& AName, bool ADefaultDocument) {
  FConfigFileName = AName;
  FDefaultDocument = ADefaultDocument;
  FUser.SetTitle(Title());
  // The default document clears the dialogs' folder; a file sets it to the file's own folder,
  // trailing slash included.
  FConfigurationsFolder = ADefaultDocument ? std::string() : FolderOf(AName);
}

void TConfigDocument::AskSaveChanges() {
  FActionCanceled = false;
  // Cleared first, so a cancel left over from an earlier action cannot stop this one. An unchanged
  // image asks nothing.
  if (!FConfigurator.Config().Changed()) return;
  const std::string Question =
      IsDefaultDocument() ? Tr("Document", "Конфигурация была изменена. Сохранить?")
                          : Args(Tr("Document", "Конфигурация \"%1\" была изменена. Сохранить?"),
                                 {BareNameOf(FConfigFileName)});
  switch (FUser.AskYesNoCancel(Question)) {
  case anYes:
    // For the default document Save goes to SaveAs, and cancelling its file dialog sets
    // FActionCanceled, which cancels the whole action.
    Save();
    break;
  case anNo:
    break;
  case anCancel:
    FActionCanceled = true;
    break;
  }
}

std::string TConfigDocument::ImageOf(const std::string& AFileName) {
  // Both the read errors and the format's complaints about the text come back under the
  // open-failure text that names the file.
  if (ISettingsFileFormat* Format = SettingsFormatOf(AFileName)) {
    std::vector<std::uint8_t> Image;
    try {
      Image = Format->Load(ReadTextFile(AFileName));
    } catch (const TDocumentError& E) {
      throw TDocumentError(
          Args(Tr("Document", "Не удалось открыть файл \"%1\": %2"), {AFileName, E.what()}));
    }
    return std::string(Image.begin(), Image.end());
  }
  return ReadConfigFile(AFileName);
}

void TConfigDocument::LoadConfig(const std::string& AFileName) {
  // Read before the name changes, so a throw leaves the document untouched.
  const std::string Bytes = ImageOf(AFileName);
  SetConfigFileName(AFileName);
  TakeImage(Bytes);
}

void TConfigDocument::LoadImage(const std::vector<std::uint8_t>& AImage) {
  if (AImage.size() < kConfigSize) throw std::invalid_argument("image size");
  TakeImage(std::string(AImage.begin(), AImage.end()));
  FConfigurator.Config().NotifyChanges();
}

void TConfigDocument::TakeImage(const std::string& ABytes) {
  std::istringstream Source(ABytes);
  // Changed() being true right after Read and Update marks values corrected on reading.
  // ShowCorrected then gets the first kConfigSize bytes as the source held them.
  FConfigurator.Config().Read(Source);
  FConfigurator.Update();
  if (FConfigurator.Config().Changed())
    FUser.ShowCorrected(std::vector<std::uint8_t>(ABytes.begin(), ABytes.begin() + kConfigSize));
}

void TConfigDocument::SaveConfig(const std::string& AFileName) {
  TConfigAccessor& Config = FConfigurator.Config();
  try {
    if (ISettingsFileFormat* Format = SettingsFormatOf(AFileName)) {
      std::string Text;
      try {
        // The format gets a copy of the image as a vector.
        Text = Format->Save({Config.Data().begin(), Config.Data().end()});
      } catch (const TDocumentError& E) {
        throw TDocumentError(
            Args(Tr("Document", "Не удалось сохранить файл \"%1\": %2"), {AFileName, E.what()}));
      }
      // The password and the VALET code stand in it as text: the owner's only.
      WritePrivateFileSafely(AFileName,
                             {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()});
    } else {
      // Keeps an existing file's mode; a new file is made with 0600.
      WriteFileSafely(AFileName, Config.Data());
    }
  } catch (const std::system_error& E) {
    throw TDocumentError(Args(Tr("Document", "Не удалось сохранить файл \"%1\": %2"),
                              {AFileName, SaveFailureText(E)}));
  }
  // Reached only after a successful write, so a failed save keeps the image counted as changed.
  Config.MarkUnchanged(); // the file holds the image now
}

std::vector<std::uint8_t> TConfigDocument::ImageForUnit() const {
  const auto& Data = FConfigurator.Config().Data();
  return {Data.begin(), Data.end()};
}

void TConfigDocument::UnitWriteSucceeded(const std::vector<std::uint8_t>& AWritten) {
  TConfigAccessor& Config = FConfigurator.Config();
  // The four-iterator std::equal also compares lengths. An edit made while the unit was being
  // written makes the images differ, so the image stays changed.
  if (std::equal(Config.Data().begin(), Config.Data().end(), AWritten.begin(), AWritten.end()))
    Config.MarkUnchanged();
}

void TConfigDocument::Open() {
  AskSaveChanges();
  if (FActionCanceled) return;
  const auto FileName =
      FUser.ChooseFileToOpen(Tr("Document", "Открыть"), FConfigurationsFolder, OpenFilter());
  // Only a cancelled dialog sets FActionCanceled here. A load failure throws with the flag still
  // false.
  if (FileName)
    LoadConfig(*FileName);
  else
    FActionCanceled = true;
}

void TConfigDocument::OpenFile(const std::string& AFileName) {
  AskSaveChanges();
  if (!FActionCanceled) LoadConfig(AFileName);
}

void TConfigDocument::NewFromFile(const std::string& AFileName) {
  AskSaveChanges();
  if (FActionCanceled) return;
  // Read before SetName, so a template that fails to load leaves everything as it was. The default
  // name then sends the next Save to SaveAs.
  const std::string Bytes = ImageOf(AFileName);
  SetName(kDefaultDocumentName, true);
  TakeImage(Bytes);
}

void TConfigDocument::Save() {
  // A named document that has not changed is not written again.
  if (IsDefaultDocument())
    SaveAs();
  else if (FConfigurator.Config().Changed())
    SaveConfig(FConfigFileName);
}

void TConfigDocument::SaveAs() {
  const auto FileName = FUser.ChooseFileToSave(
      Tr("Document", "Сохранить как"), FConfigurationsFolder, SaveFilter(), kConfigFileExtension);
  if (!FileName) {
    FActionCanceled = true;
    return;
  }
  // Named after the file only once the file holds it.
  SaveConfig(*FileName);
  SetConfigFileName(*FileName);
  // Success clears the flag, so Save called from AskSaveChanges leaves the action going on.
  FActionCanceled = false;
}

bool HasFileExtension(const std::string& AFileName, const std::string& AExtension) {
  const std::string Suffix = "." + AExtension;
  const std::string Name = BareNameOf(AFileName);
  // The name must be longer than the suffix, so ".json" on its own does not count. For "car.JSON",
  // the last 5 bytes ".JSON" fold equal to ".json".
  if (Name.size() <= Suffix.size()) return false;
  return FoldCase(std::string_view(Name).substr(Name.size() - Suffix.size())) == FoldCase(Suffix);
}

ISettingsFileFormat* TConfigDocument::SettingsFormatOf(const std::string& AFileName) const {
  if (!FSettingsFormat) return nullptr;
  // No format set means no file counts as a settings file.
  return HasFileExtension(AFileName, FSettingsFormat->Extension()) ? FSettingsFormat : nullptr;
}

std::string TConfigDocument::OpenFilter() const {
  if (!FSettingsFormat) return kConfigFileFilter;
  const std::string Other = "*." + FSettingsFormat->Extension();
  // Label and pattern pairs: with "json" this gives "720, json|*.720
  // *.json|720|*.720|json|*.json". The first entry shows both kinds at once.
  return std::string("720, ") + FSettingsFormat->Extension() + "|*.720 " + Other + "|" +
         kConfigFileFilter + "|" + FSettingsFormat->Extension() + "|" + Other;
}

std::string TConfigDocument::SaveFilter() const {
  if (!FSettingsFormat) return kConfigFileFilter;
  // With "json": "720|*.720|json|*.json".
  return std::string(kConfigFileFilter) + "|" + FSettingsFormat->Extension() + "|*." +
         FSettingsFormat->Extension();
}

void TConfigDocument::ResetToDefaults() {
  AskSaveChanges();
  if (FActionCanceled) return;
  // The defaults go into the configurator before the document takes the default name.
  FConfigurator.MakeAsDefault();
  SetName(kDefaultDocumentName, true);
}

} // namespace Zelmar
