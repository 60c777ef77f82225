#include "Configurator/Document/ConfigDocument.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Zelmar {

namespace {

const char* const kTitle = TrNoop("Document", "Конфигуратор Zelmar720");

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
std::string ReadHead(const std::string& AFileName) {
  const int File = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (File < 0)
    throw SystemError(TrNoop("Document", "Не удалось открыть файл \"%1\": %2"), AFileName, errno);
  std::string Bytes(kConfigSize, '\0');
  std::size_t Count = 0;
  while (Count < Bytes.size()) {
    const ssize_t Result = ::read(File, Bytes.data() + Count, Bytes.size() - Count);
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) {
      const int Error = errno;
      ::close(File);
      throw SystemError(TrNoop("Document", "Не удалось прочитать файл \"%1\": %2"), AFileName,
                        Error);
    }
    if (Result == 0) break;
    Count += static_cast<std::size_t>(Result);
  }
  ::close(File);
  Bytes.resize(Count);
  return Bytes;
}

} // namespace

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
  FConfigurationsFolder = ADefaultDocument ? std::string() : FolderOf(AName);
}

void TConfigDocument::AskSaveChanges() {
  FActionCanceled = false;
  if (!FConfigurator.Config().Changed()) return;
  const std::string Question =
      IsDefaultDocument() ? Tr("Document", "Конфигурация была изменена. Сохранить?")
                          : Args(Tr("Document", "Конфигурация \"%1\" была изменена. Сохранить?"),
                                 {BareNameOf(FConfigFileName)});
  switch (FUser.AskYesNoCancel(Question)) {
  case anYes:
    Save();
    break;
  case anNo:
    break;
  case anCancel:
    FActionCanceled = true;
    break;
  }
}

void TConfigDocument::LoadConfig(const std::string& AFileName) {
  const std::string Bytes = ReadHead(AFileName);
  if (Bytes.size() < kConfigSize)
    throw TDocumentError(
        Args(Tr("Document", "Файл \"%1\" не является файлом конфигурации: в нём %2 байт вместо %3"),
             {AFileName, std::to_string(Bytes.size()), std::to_string(kConfigSize)}));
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
  FConfigurator.Config().Read(Source);
  FConfigurator.Update();
  if (FConfigurator.Config().Changed())
    FUser.ShowCorrected(std::vector<std::uint8_t>(ABytes.begin(), ABytes.begin() + kConfigSize));
}

void TConfigDocument::SaveConfig(const std::string& AFileName) {
  TConfigAccessor& Config = FConfigurator.Config();
  try {
    WriteFileSafely(AFileName, Config.Data());
  } catch (const std::system_error& E) {
    throw TDocumentError(Args(Tr("Document", "Не удалось сохранить файл \"%1\": %2"),
                              {AFileName, E.code().message()}));
  }
  Config.MarkUnchanged(); // the file holds the image now
}

std::vector<std::uint8_t> TConfigDocument::ImageForUnit() const {
  const auto& Data = FConfigurator.Config().Data();
  return {Data.begin(), Data.end()};
}

void TConfigDocument::UnitWriteSucceeded(const std::vector<std::uint8_t>& AWritten) {
  TConfigAccessor& Config = FConfigurator.Config();
  if (std::equal(Config.Data().begin(), Config.Data().end(), AWritten.begin(), AWritten.end()))
    Config.MarkUnchanged();
}

void TConfigDocument::Open() {
  AskSaveChanges();
  if (FActionCanceled) return;
  const auto FileName =
      FUser.ChooseFileToOpen(Tr("Document", "Открыть"), FConfigurationsFolder, kConfigFileFilter);
  if (FileName)
    LoadConfig(*FileName);
  else
    FActionCanceled = true;
}

void TConfigDocument::Save() {
  if (IsDefaultDocument())
    SaveAs();
  else if (FConfigurator.Config().Changed())
    SaveConfig(FConfigFileName);
}

void TConfigDocument::SaveAs() {
  const auto FileName =
      FUser.ChooseFileToSave(Tr("Document", "Сохранить как"), FConfigurationsFolder,
                             kConfigFileFilter, kConfigFileExtension);
  if (!FileName) {
    FActionCanceled = true;
    return;
  }
  SetConfigFileName(*FileName);
  SaveConfig(*FileName);
  FActionCanceled = false;
}

void TConfigDocument::ResetToDefaults() {
  AskSaveChanges();
  if (FActionCanceled) return;
  FConfigurator.MakeAsDefault();
  SetName(kDefaultDocumentName, true);
}

} // namespace Zelmar
