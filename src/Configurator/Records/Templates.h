#pragma once
// Templates: configurations the user keeps under a name of their own, to start documents from
// and to provision units with. One file per template, <folder>/<name>.720 (by default under the
// data folder, <DataFolder()>/templates), written the safe way a document is saved; the folders
// are made with mode 0700 and a new file with 0600, as it holds access codes.
//
// A name is what the user typed, taken as the file's name: it must stay one file inside the
// folder, so a name that is empty or blank, starts with a dot (".", "..", hidden files), holds a
// '/', a control character (NUL among them) or bytes that are no UTF-8, ends like a file of its
// own (".720", ".json", any case: the command line takes those as paths), or is longer than
// kMostTemplateNameChars characters is refused with the reason.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

inline constexpr std::size_t kMostTemplateNameChars = 100;

// A name refused; the text says why, for the user.
class TTemplateNameError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// Throws TTemplateNameError when AName is no template name.
void CheckTemplateName(const std::string& AName);

struct TTemplate {
  std::string Name;
  std::string Path;
  std::chrono::system_clock::time_point Time; // last written
};

// No template of the name asked for; the text names the templates there are.
class TTemplateNotFound : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TTemplateStore;

// The file a template argument names, for a front end that takes a template by path or by name:
// a path when it names an existing file (not a folder), holds a '/' or ends in ".720" or ".json"
// (any case), else the template of that name in AStore. Throws TTemplateNotFound when there is no
// such template.
std::string TemplateFileOf(const std::string& AArgument, const TTemplateStore& AStore);

class TTemplateStore {
public:
  // <DataFolder()>/templates.
  static std::string DefaultFolder();

  explicit TTemplateStore(std::string AFolder = DefaultFolder());

  const std::string& Folder() const { return FFolder; }
  // Every template, by name (capitals as small letters, then as written); none when the folder is
  // missing. Files of other names, and entries that are no regular files, are left out.
  std::vector<TTemplate> List() const;
  // The file of template AName, whether it exists or not. Throws TTemplateNameError.
  std::string PathOf(const std::string& AName) const;
  bool Exists(const std::string& AName) const;
  // Keeps AImage as template AName, replacing one of that name. Throws TTemplateNameError, or
  // std::system_error when the folder or the file cannot be written (the old file then stays).
  void Save(const std::string& AName, std::span<const std::uint8_t> AImage) const;

private:
  std::string FFolder;
};

} // namespace Zelmar
