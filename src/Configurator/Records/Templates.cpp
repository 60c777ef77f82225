/*
 * Checks template names, maps a command-line argument to a template file, and keeps templates as
 * <name>.720 files in one folder. Every path built from a name goes through PathOf, which runs
 * CheckTemplateName first, so a refused name never becomes a path. List reads the folder back and
 * keeps only files whose name without the suffix passes the same check, so listing and saving
 * agree on what a template is. TemplateFileOf prefers a path to a name and falls back to the
 * store, naming the known templates when none matches.
 */
#include "Configurator/Records/Templates.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Core/Utf8.h"
#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/DataFolder.h"

#include <algorithm>
#include <filesystem>

namespace Zelmar {

namespace fs = std::filesystem;

namespace {

// The suffix of every template file; sizeof kSuffix - 1 is its length without the terminating NUL,
// 4.
constexpr char kSuffix[] = ".720";

// A configuration's or a settings file's name: a path wherever a template is taken by name too.
bool EndsLikeAFile(const std::string& AName) {
  return HasFileExtension(AName, kConfigFileExtension) ||
         HasFileExtension(AName, kSettingsFileExtension);
}

[[noreturn]] void Refuse(const std::string& AReason) { throw TTemplateNameError(AReason); }

} // namespace

void CheckTemplateName(const std::string& AName) {
  // An empty or blank name is refused here, before front() below reads a character of it.
  if (AName.find_first_not_of(" \t") == std::string::npos)
    Refuse(Tr("Records", "Имя шаблона не задано"));
  if (!IsValidUtf8(AName)) Refuse(Tr("Records", "Имя шаблона не является текстом UTF-8"));
  if (AName.front() == '.') Refuse(Tr("Records", "Имя шаблона не может начинаться с точки"));
  if (AName.find('/') != std::string::npos)
    Refuse(Tr("Records", "Имя шаблона не может содержать \"/\""));
  // Counts characters, not bytes: a name of 100 Cyrillic letters is 200 bytes and still passes.
  // Utf8CharAt is dereferenced unchecked because IsValidUtf8 has already passed.
  std::size_t Chars = 0;
  for (std::size_t At = 0; At < AName.size(); ++Chars) {
    const TUtf8Char Char = *Utf8CharAt(AName, At);
    if (Char.Code < 0x20 || Char.Code == 0x7F)
      Refuse(Tr("Records", "Имя шаблона содержит управляющий символ"));
    At += Char.Length;
  }
  if (Chars > kMostTemplateNameChars)
    Refuse(Args(Tr("Records", "Имя шаблона длиннее %1 символов"),
                {std::to_string(kMostTemplateNameChars)}));
  if (EndsLikeAFile(AName))
    Refuse(Tr("Records", "Имя шаблона не может оканчиваться на .720 или .json"));
}

std::string TemplateFileOf(const std::string& AArgument, const TTemplateStore& AStore) {
  std::error_code Ignored;
  // A folder of that name is no template file: the name is looked up still.
  const bool AFile = fs::exists(AArgument, Ignored) && !fs::is_directory(AArgument, Ignored);
  // A slash or a file ending makes the argument a path even when no such file exists, so "a/b" is
  // returned as given.
  if (AFile || AArgument.find('/') != std::string::npos || EndsLikeAFile(AArgument))
    return AArgument;
  bool Known = false;
  // Exists throws for a name CheckTemplateName refuses; such a name counts as unknown and ends in
  // TTemplateNotFound.
  try {
    Known = AStore.Exists(AArgument);
  } catch (const TTemplateNameError&) {
    // No file any name gives: no template either.
  }
  if (Known) return AStore.PathOf(AArgument);
  std::string Names;
  for (const TTemplate& Template : AStore.List())
    Names += (Names.empty() ? "" : ", ") + Template.Name;
  if (Names.empty())
    throw TTemplateNotFound(
        Args(Tr("Records", "Шаблона \"%1\" нет: шаблонов ещё нет"), {AArgument}));
  throw TTemplateNotFound(
      Args(Tr("Records", "Шаблона \"%1\" нет; есть шаблоны: %2"), {AArgument, Names}));
}

std::string TTemplateStore::DefaultFolder() { return DataFolder() + "/templates"; }

TTemplateStore::TTemplateStore(std::string AFolder) : FFolder(std::move(AFolder)) {}

std::vector<TTemplate> TTemplateStore::List() const {
  std::vector<TTemplate> Found;
  std::error_code Error;
  for (fs::directory_iterator It(FFolder, Error), End; !Error && It != End; It.increment(Error)) {
    const std::string File = It->path().filename().string();
    // A file named just ".720" would give an empty name, so the length test skips it along with
    // files of other endings.
    if (File.size() <= sizeof kSuffix - 1 || !File.ends_with(kSuffix)) continue;
    const std::string Name = File.substr(0, File.size() - (sizeof kSuffix - 1));
    std::error_code Ignored;
    if (!It->is_regular_file(Ignored)) continue;
    try {
      CheckTemplateName(Name); // a file no name gives is none of the user's templates
    } catch (const TTemplateNameError&) {
      continue;
    }
    // When the write time cannot be read, Time is the clock's epoch and the template is still
    // listed.
    const auto Written = It->last_write_time(Ignored);
    Found.push_back({Name, It->path().string(),
                     Ignored ? std::chrono::system_clock::time_point()
                             : std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                                   std::chrono::file_clock::to_sys(Written))});
  }
  // Case-folded names order first, so "alpha" comes before "Beta"; names that fold alike, such as
  // "Foo" and "foo", fall back to their bytes for a fixed order.
  std::sort(Found.begin(), Found.end(), [](const TTemplate& A, const TTemplate& B) {
    const std::string FoldedA = FoldCase(A.Name), FoldedB = FoldCase(B.Name);
    return FoldedA != FoldedB ? FoldedA < FoldedB : A.Name < B.Name;
  });
  return Found;
}

std::string TTemplateStore::PathOf(const std::string& AName) const {
  CheckTemplateName(AName);
  return FFolder + "/" + AName + kSuffix;
}

bool TTemplateStore::Exists(const std::string& AName) const {
  std::error_code Ignored;
  return fs::is_regular_file(PathOf(AName), Ignored);
}

void TTemplateStore::Save(const std::string& AName, std::span<const std::uint8_t> AImage) const {
  // The name is checked before MakeFolders, so a refused name throws without creating the folder.
  const std::string Path = PathOf(AName);
  MakeFolders(FFolder);
  WriteFileSafely(Path, AImage);
}

} // namespace Zelmar
