/*
 * Tests for TTemplateStore and TemplateFileOf, each run inside its own TTempFolder so nothing
 * outlives the test. A store is built on a folder path below the temp folder, which may not exist
 * yet, and Save is expected to create it. The tests cover four things: which names a template may
 * have, the file each name maps to, and the folder's listing order and permissions. They also
 * check how an argument is resolved to a file: as a path when it looks like one, otherwise as a
 * template name, with a message that lists the names that do exist.
 */
#include "Configurator/Records/Templates.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace Zelmar {
namespace {

namespace fs = std::filesystem;

// Every byte equals AFill, so a read-back shows which save wrote the file: Image(7) comes back as
// kConfigSize '\x07' characters.
std::vector<std::uint8_t> Image(std::uint8_t AFill) {
  return std::vector<std::uint8_t>(kConfigSize, AFill);
}

// Reads the whole file in binary so it compares byte for byte with a std::string; a file that
// cannot be opened reads as empty.
std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Keeps the order List returns, because the tests assert that order.
std::vector<std::string> Names(const TTemplateStore& AStore) {
  std::vector<std::string> Result;
  for (const TTemplate& T : AStore.List())
    Result.push_back(T.Name);
  return Result;
}

TEST(Templates, ANameIsRefusedWhenItIsNoSingleFileInTheFolder) {
  // Reason is matched with find, so only one word of the message is pinned and the rest of its
  // wording may change.
  struct TCase {
    std::string Name;
    const char* Reason; // a word of the refusal
  };
  const TCase Cases[] = {
      {"", "не задано"},
      {"   ", "не задано"},
      {".", "точки"},
      {"..", "точки"},
      {".hidden", "точки"},
      {"../escape", "точки"},
      {"a/../../escape", "\"/\""},
      {"/etc/passwd", "\"/\""},
      {std::string("nul\0byte", 8), "управляющий"},
      {"tab\there", "управляющий"},
      {"line\nbreak", "управляющий"},
      {"\xC0\xAF", "UTF-8"},
      {std::string(kMostTemplateNameChars + 1, 'x'), "длиннее"},
      {"машина.720", ".720"},
      {"car.JSON", ".json"},
  };
  TTempFolder Folder;
  // The store's folder is never created by the test; every name below is refused, so the folder
  // must still be absent at the end.
  const TTemplateStore Store((Folder.Path() / "templates").string());
  for (const TCase& Case : Cases) {
    try {
      // Save must throw TTemplateNameError; a save that succeeds is recorded as a failure and the
      // loop goes on to the next name.
      Store.Save(Case.Name, Image(1));
      ADD_FAILURE() << "taken: " << Case.Name;
    } catch (const TTemplateNameError& E) {
      EXPECT_NE(std::string(E.what()).find(Case.Reason), std::string::npos)
          << Case.Name << ": " << E.what();
    }
    // PathOf applies the same check, so a refused name cannot be turned into a path either.
    EXPECT_THROW(Store.PathOf(Case.Name), TTemplateNameError) << Case.Name;
  }
  // Nothing was written anywhere: not in the folder, not beside it.
  EXPECT_FALSE(fs::exists(Folder.Path() / "templates"));
  // Zero entries in the temp folder means neither the store's folder nor a stray file such as
  // "escape" was written next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path()), fs::directory_iterator()), 0);
}

TEST(Templates, NamesOfEveryKindStayFilesInTheFolder) {
  TTempFolder Folder;
  const TTemplateStore Store((Folder.Path() / "templates").string());
  // Exactly kMostTemplateNameChars two-byte letters must be taken, while kMostTemplateNameChars +
  // 1 plain 'x' letters are refused above, so the limit cannot be a byte count.
  std::string Cyrillic;
  for (std::size_t I = 0; I < kMostTemplateNameChars; ++I)
    Cyrillic += "ж";
  // Spaces, inner dots, an inner ".720" and a backslash are all kept as they are, and each name
  // becomes exactly Name + ".720" directly inside the folder.
  for (const std::string& Name : {std::string("Лада Веста"), std::string("a.b"),
                                  std::string("x.720.bak"), std::string("a\\b"), Cyrillic}) {
    Store.Save(Name, Image(7));
    const fs::path Path = Store.PathOf(Name);
    EXPECT_EQ(Path.parent_path(), Folder.Path() / "templates") << Name;
    EXPECT_EQ(Path.filename().string(), Name + ".720");
    EXPECT_EQ(ReadFile(Path), std::string(kConfigSize, '\x07'));
    EXPECT_TRUE(Store.Exists(Name));
  }
}

TEST(Templates, AreKeptPrivateListedByNameAndReplaced) {
  TTempFolder Folder;
  // Neither "data" nor "templates" exists yet, so Save has to create both levels.
  const fs::path Root = Folder.Path() / "data" / "templates";
  const TTemplateStore Store(Root.string());
  // Listing a folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(Store.List().empty()) << "a missing folder holds none";
  EXPECT_FALSE(Store.Exists("Веста"));

  // "веста" and "Веста" differ only in case and both are kept, so names are case-sensitive.
  Store.Save("веста", Image(1));
  Store.Save("Audi", Image(2));
  Store.Save("Веста", Image(3));
  Store.Save("bmw", Image(4));
  // What is no template: another extension, a folder, a temporary file, a name refused.
  std::ofstream(Root / "notes.txt") << "x";
  fs::create_directory(Root / "folder.720");
  std::ofstream(Root / ".z720-1-abcdef") << "x";
  std::ofstream(Root / ".hidden.720") << "x";
  std::ofstream(Root / ".720") << "x";

  // The order matches a plain byte comparison: 'A' (0x41) before 'b' (0x62) before the Cyrillic
  // lead bytes, and uppercase 'В' before lowercase 'в'.
  EXPECT_EQ(Names(Store), (std::vector<std::string>{"Audi", "bmw", "Веста", "веста"}));
  struct stat Status {};
  ASSERT_EQ(::stat(Root.c_str(), &Status), 0);
  // Masking with 07777 drops the file-type bits and leaves only the permissions: 0700 for the
  // folder, 0600 for each template file.
  EXPECT_EQ(Status.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat(Store.PathOf("Audi").c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0600u);

  // Saving under an existing name overwrites it in place: the new content is read back and the
  // count stays at four.
  Store.Save("Audi", Image(9));
  EXPECT_EQ(ReadFile(Store.PathOf("Audi")), std::string(kConfigSize, '\x09'));
  EXPECT_EQ(Names(Store).size(), 4u);
  const TTemplate First = Store.List().front();
  EXPECT_EQ(First.Path, Store.PathOf("Audi"));
  EXPECT_NE(First.Time, std::chrono::system_clock::time_point());
}

// A regular file named "file" stands where the store's parent folder should be, so creating the
// folder fails.
TEST(Templates, AFolderThatCannotBeMadeFailsTheSaveWithItsName) {
  TTempFolder Folder;
  std::ofstream(Folder.Path() / "file") << "x";
  const TTemplateStore Store((Folder.Path() / "file" / "templates").string());
  try {
    Store.Save("a", Image(1));
    FAIL() << "saved below a file";
  } catch (const std::system_error& E) {
    // The system_error must name the path, which is checked through its "file" component.
    EXPECT_NE(std::string(E.what()).find("file"), std::string::npos) << E.what();
  }
}

TEST(Templates, AnArgumentIsAPathWhenItLooksLikeOneElseATemplatesName) {
  TTempFolder Folder;
  // The folder "none" is never created, so this store lists nothing.
  const TTemplateStore Empty((Folder.Path() / "none").string());
  const TTemplateStore Store((Folder.Path() / "templates").string());
  Store.Save("vesta", Image(1));
  Store.Save("Audi", Image(2));
  const fs::path Before = fs::current_path();
  // The working folder moves into the temp folder so relative arguments such as "granta" resolve
  // there; it is restored at the end.
  fs::current_path(Folder.Path());
  std::ofstream("granta") << "x"; // a file of the working folder wins over a template's name
  struct TCase {
    std::string Argument;
    std::string File; // or empty: refused
  };
  // Arguments with a '/' or an extension (.720 or .JSON in any case) come back unchanged even
  // though no such file exists. An existing file like "granta" wins over the store. Anything else
  // must exactly match a saved name, so "audi" is refused.
  const TCase Cases[] = {
      {"granta", "granta"},
      {"dir/vesta", "dir/vesta"},
      {"vesta.720", "vesta.720"},
      {"Vesta.JSON", "Vesta.JSON"},
      {"vesta", Store.PathOf("vesta")},
      {"Audi", Store.PathOf("Audi")},
      {"audi", ""},
      {"..", ""}, // a name no template can have is no path either
      {"lada", ""},
  };
  for (const TCase& Case : Cases) {
    if (!Case.File.empty()) {
      EXPECT_EQ(TemplateFileOf(Case.Argument, Store), Case.File) << Case.Argument;
      continue;
    }
    try {
      TemplateFileOf(Case.Argument, Store);
      ADD_FAILURE() << "taken: " << Case.Argument;
    } catch (const TTemplateNotFound& E) {
      // The refusal lists the store's names in List order, joined with ", ".
      EXPECT_EQ(std::string(E.what()),
                "Шаблона \"" + Case.Argument + "\" нет; есть шаблоны: Audi, vesta");
    }
  }
  try {
    TemplateFileOf("vesta", Empty);
    ADD_FAILURE() << "a template of an empty store";
  } catch (const TTemplateNotFound& E) {
    // With no templates at all the message changes to a wording that lists no names.
    EXPECT_EQ(std::string(E.what()), "Шаблона \"vesta\" нет: шаблонов ещё нет");
  }
  // Restores the working folder so later tests are not run from a folder that TTempFolder deletes.
  fs::current_path(Before);
}

} // namespace
} // namespace Zelmar
