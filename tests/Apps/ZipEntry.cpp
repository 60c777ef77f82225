// zip-entry ARCHIVE [NAME]: the names of the archive's entries, one a line, or the content of
// entry NAME; exit 1 when the archive or the entry cannot be read. For the tool's test scripts,
// which need no unzip program so.

#include <zip.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: zip-entry ARCHIVE [NAME]\n");
    return 2;
  }
  int Error = 0;
  zip_t* Archive = zip_open(argv[1], ZIP_RDONLY | ZIP_CHECKCONS, &Error);
  if (!Archive) {
    std::fprintf(stderr, "zip-entry: %s: not a zip archive (%d)\n", argv[1], Error);
    return 1;
  }
  int Result = 0;
  if (argc == 2) {
    for (zip_int64_t I = 0; I < zip_get_num_entries(Archive, 0); ++I)
      std::printf("%s\n", zip_get_name(Archive, static_cast<zip_uint64_t>(I), 0));
  } else if (zip_file_t* File = zip_fopen(Archive, argv[2], 0)) {
    char Buffer[65536];
    zip_int64_t Read;
    while ((Read = zip_fread(File, Buffer, sizeof Buffer)) > 0)
      std::fwrite(Buffer, 1, static_cast<std::size_t>(Read), stdout);
    if (Read < 0) Result = 1;
    zip_fclose(File);
  } else {
    std::fprintf(stderr, "zip-entry: %s: no entry %s\n", argv[1], argv[2]);
    Result = 1;
  }
  zip_close(Archive);
  return Result;
}
