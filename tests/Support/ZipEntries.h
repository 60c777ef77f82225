#pragma once
// The entries of a zip archive, read back with libzip, for tests of the diagnostic bundle.

#include <zip.h>

#include <map>
#include <stdexcept>
#include <string>

namespace Zelmar::Testing {

// Name -> content; throws std::runtime_error when the file is no sound archive.
inline std::map<std::string, std::string> ZipEntries(const std::string& APath) {
  int Error = 0;
  zip_t* Archive = zip_open(APath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &Error);
  if (!Archive) throw std::runtime_error("not a zip archive: " + std::to_string(Error));
  std::map<std::string, std::string> Entries;
  for (zip_int64_t I = 0; I < zip_get_num_entries(Archive, 0); ++I) {
    const auto Index = static_cast<zip_uint64_t>(I);
    zip_stat_t Stat;
    zip_file_t* File = zip_stat_index(Archive, Index, 0, &Stat) == 0
                           ? zip_fopen_index(Archive, Index, 0)
                           : nullptr;
    std::string Content(File ? Stat.size : 0, '\0');
    const zip_int64_t Read = File ? zip_fread(File, Content.data(), Content.size()) : -1;
    if (File) zip_fclose(File);
    if (Read != static_cast<zip_int64_t>(Content.size())) {
      zip_discard(Archive);
      throw std::runtime_error("entry " + std::to_string(I) + " cannot be read");
    }
    Entries[Stat.name] = Content;
  }
  zip_discard(Archive);
  return Entries;
}

} // namespace Zelmar::Testing
