#pragma once
// The configuration as a document: its name and window title, open, save, save as and reset to
// defaults, the question before unsaved changes are lost, and the notice after a loaded file
// had values out of range. The window drives it; questions, file choices and messages reach
// the user through IDocumentUser, so the command-line tool and the tests can answer them.
//
// A configuration file is the 8192-byte image and nothing else; a settings file (when the window
// offers one) holds the settings by name, and loses the bytes no setting shows.

#include "Configurator/Editors/Configurator.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

enum class TAnswer : std::uint8_t { anYes, anNo, anCancel };
using enum TAnswer;

inline constexpr const char* kCorrectedMessage =
    "Некоторые значения выходят за допустимые границы.\n\rКонфигурация была исправлена.";

class IDocumentUser {
public:
  virtual ~IDocumentUser() = default;
  // A question with the buttons Yes, No and Cancel; closing it counts as Cancel.
  virtual TAnswer AskYesNoCancel(const std::string& AText) = 0;
  virtual void ShowInformation(const std::string& AText) = 0;
  // After a load that corrected values: AStored is the image as the file held it.
  virtual void ShowCorrected(const std::vector<std::uint8_t>& AStored) {
    (void)AStored;
    ShowInformation(kCorrectedMessage);
  }
  // An existing file to open, or nothing when the user cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& ATitle,
                                                      const std::string& AFolder,
                                                      const std::string& AFilter) = 0;
  // A file to save to (the user confirmed replacing an existing one), or nothing. AFolder may
  // end in a file name the dialog proposes.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& ATitle,
                                                      const std::string& AFolder,
                                                      const std::string& AFilter,
                                                      const std::string& ADefaultExtension) = 0;
  virtual void SetTitle(const std::string& ATitle) = 0;
};

// A file that cannot be read, written or is no configuration; the text is for the user.
class TDocumentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A second kind of file the document opens and saves beside the image: the settings by name.
// The document chooses it by the file name's extension.
class ISettingsFileFormat {
public:
  virtual ~ISettingsFileFormat() = default;
  // Without the dot, e.g. "json".
  virtual std::string Extension() const = 0;
  // The image a file's text gives. Throws TDocumentError saying what is wrong with the text.
  virtual std::vector<std::uint8_t> Load(const std::string& AText) = 0;
  // The file's text for AImage.
  virtual std::string Save(const std::vector<std::uint8_t>& AImage) = 0;
};

// A small text file whole (a settings file, a table of cars). One that is no regular file, or is
// larger than 4 MiB, is refused: TDocumentError, as for one that cannot be read.
std::string ReadTextFile(const std::string& AFileName);

// The image a configuration file holds: its first 8192 bytes. A file that cannot be read or is
// shorter throws TDocumentError saying so.
std::string ReadConfigFile(const std::string& AFileName);

inline constexpr const char* kDefaultDocumentName = "По умолчанию";
inline constexpr const char* kConfigFileFilter = "720|*.720";
inline constexpr const char* kConfigFileExtension = "720";
// The settings files' (the window and the command line offer them beside configuration files).
inline constexpr const char* kSettingsFileExtension = "json";

// Whether AFileName's name ends in "." and AExtension, in any case ("car.JSON" is a .json file).
bool HasFileExtension(const std::string& AFileName, const std::string& AExtension);

class TConfigDocument {
public:
  TConfigDocument(TConfigurator& AConfigurator, IDocumentUser& AUser);

  // The file's path, or kDefaultDocumentName for the default document.
  const std::string& ConfigFileName() const { return FConfigFileName; }
  // The default document has no file yet; a file may well be named like it.
  bool IsDefaultDocument() const { return FDefaultDocument; }
  // Set by each operation the user can decline: whether the user backed out.
  bool ActionCanceled() const { return FActionCanceled; }
  // Where the file dialogs start; remembered by the window between runs.
  const std::string& ConfigurationsFolder() const { return FConfigurationsFolder; }
  void SetConfigurationsFolder(const std::string& AFolder) { FConfigurationsFolder = AFolder; }
  std::string Title() const;

  // Names the document after its file, retitles the window and moves the configurations folder
  // to the file's.
  void SetConfigFileName(const std::string& AFileName);
  // Offers to save a changed image; ActionCanceled tells whether the user backed out.
  void AskSaveChanges();
  // Loads a configuration file and refreshes the pages, telling the user when values had to be
  // corrected. A file that cannot be read or holds fewer than 8192 bytes throws TDocumentError
  // and leaves document and image as they were.
  void LoadConfig(const std::string& AFileName);
  // Takes AImage (at least 8192 bytes, such as a backup's) into the open document as loading a
  // file does, corrections and their notice included, but keeps the document's name: the image
  // is no file's, so it counts as changed.
  void LoadImage(const std::vector<std::uint8_t>& AImage);
  // Writes the image to the file (see WriteFileSafely). On failure the file stays as it was, the
  // image stays changed, and TDocumentError is thrown with the system's reason.
  void SaveConfig(const std::string& AFileName);

  // Offers AFormat's files beside configuration files from now on; none by default.
  void SetSettingsFileFormat(ISettingsFileFormat* AFormat) { FSettingsFormat = AFormat; }

  // Writing to the unit: the image to send, copied with its flags left alone, so that a
  // write that fails keeps the edits counted as unsaved.
  std::vector<std::uint8_t> ImageForUnit() const;
  // The unit has taken AWritten: unless the image changed meanwhile, it no longer counts as
  // changed.
  void UnitWriteSucceeded(const std::vector<std::uint8_t>& AWritten);

  void Open();
  // Open with the file chosen already (a recent file, one dropped on the window): the question
  // about unsaved changes first, then LoadConfig.
  void OpenFile(const std::string& AFileName);
  // A new document, as ResetToDefaults makes one, holding the image of AFileName (a template):
  // the question about unsaved changes first; the document has no file, so a save asks for one.
  // A file that does not load throws as LoadConfig does and leaves everything as it was.
  void NewFromFile(const std::string& AFileName);
  void Save();
  void SaveAs();
  void ResetToDefaults();

private:
  // The name, whether it is the default document's, and the title and folder that follow.
  void SetName(const std::string& AName, bool ADefaultDocument);
  // The image from ABytes' first 8192 bytes, with the pages refreshed and any correction told.
  void TakeImage(const std::string& ABytes);
  // The image AFileName holds (its first 8192 bytes, or the settings a settings file names);
  // throws TDocumentError as LoadConfig does.
  std::string ImageOf(const std::string& AFileName);
  // The settings file format, if AFileName is one of its files.
  ISettingsFileFormat* SettingsFormatOf(const std::string& AFileName) const;
  // What the file dialogs offer.
  std::string OpenFilter() const;
  std::string SaveFilter() const;

  TConfigurator& FConfigurator;
  IDocumentUser& FUser;
  std::string FConfigFileName = kDefaultDocumentName;
  bool FDefaultDocument = true;
  bool FActionCanceled = false;
  std::string FConfigurationsFolder;
  ISettingsFileFormat* FSettingsFormat = nullptr;
};

} // namespace Zelmar
