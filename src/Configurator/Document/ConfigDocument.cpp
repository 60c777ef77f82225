#include "Configurator/Document/ConfigDocument.h"

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelmar {

namespace {

const char kTitle[] = "Конфигуратор Zelmar720";

std::string FolderOf(const std::string& AFileName) {
  const auto Separator = AFileName.rfind('/');
  return Separator == std::string::npos ? std::string() : AFileName.substr(0, Separator + 1);
}

std::string BareNameOf(const std::string& AFileName) {
  return AFileName.substr(FolderOf(AFileName).size());
}

TDocumentError SystemError(const char* AWhat, const std::string& AFileName, int AErrno) {
  return TDocumentError(std::string(AWhat) + " \"" + AFileName + "\": " + std::strerror(AErrno));
}

// The first kConfigSize bytes of the file (fewer when it is shorter).
std::string ReadHead(const std::string& AFileName) {
  const int File = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (File < 0) throw SystemError("Не удалось открыть файл", AFileName, errno);
  std::string Bytes(kConfigSize, '\0');
  std::size_t Count = 0;
  while (Count < Bytes.size()) {
    const ssize_t Result = ::read(File, Bytes.data() + Count, Bytes.size() - Count);
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) {
      const int Error = errno;
      ::close(File);
      throw SystemError("Не удалось прочитать файл", AFileName, Error);
    }
    if (Result == 0) break;
    Count += static_cast<std::size_t>(Result);
  }
  ::close(File);
  Bytes.resize(Count);
  return Bytes;
}

// The process's file-creation mask, read without changing it (other threads create files too).
mode_t CurrentUmask() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(Line.substr(6), nullptr, 8));
  return 022;
}

// Permissions for a new file: those of the file it replaces, else the usual ones.
mode_t ModeFor(const std::string& AFileName) {
  struct stat Existing;
  if (::stat(AFileName.c_str(), &Existing) == 0) return Existing.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

// A link to a configuration is kept: the file it points to is the one replaced.
std::string ResolveLink(const std::string& AFileName) {
  struct stat Link;
  if (::lstat(AFileName.c_str(), &Link) != 0 || !S_ISLNK(Link.st_mode)) return AFileName;
  char* Target = ::realpath(AFileName.c_str(), nullptr);
  if (!Target) return AFileName;
  std::string Result = Target;
  std::free(Target);
  return Result;
}

} // namespace

TConfigDocument::TConfigDocument(TConfigurator& AConfigurator, IDocumentUser& AUser)
    : FConfigurator(AConfigurator), FUser(AUser) {}

std::string TConfigDocument::Title() const {
  if (IsDefaultDocument()) return kTitle;
  return std::string(kTitle) + " - \"" + FConfigFileName + "\"";
}

void TConfigDocument::SetConfigFileName(const std::string& AFileName) {
  FConfigFileName = AFileName;
  FUser.SetTitle(Title());
  FConfigurationsFolder = IsDefaultDocument() ? std::string() : FolderOf(AFileName);
}

void TConfigDocument::AskSaveChanges() {
  FActionCanceled = false;
  if (!FConfigurator.Config().Changed()) return;
  const std::string Question =
      IsDefaultDocument()
          ? std::string("Конфигурация была изменена. Сохранить?")
          : "Конфигурация \"" + BareNameOf(FConfigFileName) + "\" была изменена. Сохранить?";
  switch (FUser.AskYesNoCancel(Question)) {
  case TAnswer::Yes:
    Save();
    break;
  case TAnswer::No:
    break;
  case TAnswer::Cancel:
    FActionCanceled = true;
    break;
  }
}

void TConfigDocument::LoadConfig(const std::string& AFileName) {
  const std::string Bytes = ReadHead(AFileName);
  if (Bytes.size() < kConfigSize)
    throw TDocumentError("Файл \"" + AFileName + "\" не является файлом конфигурации: в нём " +
                         std::to_string(Bytes.size()) + " байт вместо " +
                         std::to_string(kConfigSize));
  SetConfigFileName(AFileName);
  std::istringstream Source(Bytes);
  FConfigurator.Config().Read(Source);
  FConfigurator.Update();
  if (FConfigurator.Config().Changed()) FUser.ShowInformation(kCorrectedMessage);
}

void TConfigDocument::SaveConfig(const std::string& AFileName) {
  const std::string Target = ResolveLink(AFileName);
  TConfigAccessor& Config = FConfigurator.Config();
  const bool WasChanged = Config.Changed();
  // The new content goes to a file beside the target, which takes the target's place only once
  // it is complete on disk: a failed save never leaves a cut or empty configuration behind.
  std::string TempName = Target + ".XXXXXX";
  const int Temp = ::mkstemp(TempName.data());
  if (Temp < 0) throw SystemError("Не удалось сохранить файл", AFileName, errno);
  try {
    if (::fchmod(Temp, ModeFor(Target)) != 0)
      throw SystemError("Не удалось сохранить файл", AFileName, errno);
    std::ofstream Out(TempName, std::ios::binary | std::ios::trunc);
    errno = 0;
    try {
      Config.Store(Out);
    } catch (const std::ios_base::failure&) {
      throw SystemError("Не удалось сохранить файл", AFileName, errno ? errno : EIO);
    }
    Out.close();
    if (!Out || ::fsync(Temp) != 0)
      throw SystemError("Не удалось сохранить файл", AFileName, errno ? errno : EIO);
    if (::rename(TempName.c_str(), Target.c_str()) != 0)
      throw SystemError("Не удалось сохранить файл", AFileName, errno);
    ::close(Temp);
  } catch (...) {
    ::close(Temp);
    ::unlink(TempName.c_str());
    if (WasChanged) Config.NotifyChanges(); // the changes are still unsaved
    throw;
  }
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
  const auto FileName = FUser.ChooseFileToOpen("Открыть", FConfigurationsFolder, kConfigFileFilter);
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
  const auto FileName = FUser.ChooseFileToSave("Сохранить как", FConfigurationsFolder,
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
  SetConfigFileName(kDefaultDocumentName);
}

} // namespace Zelmar
