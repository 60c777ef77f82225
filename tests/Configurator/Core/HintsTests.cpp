/*
 * Tests of THintsManager, which maps a key to a help text for one language, taken from the
 * Hints/<language> element of an XML document. Without a usable file of the given name in the
 * working folder it uses an embedded document of 126 entries. A well-formed file of at most
 * kMaxFileSize bytes, in UTF-8 or windows-1251, replaces that document whole; any other file
 * leaves the embedded one in place and sets OverrideError. GetHint ignores letter case, returns
 * the first text for a key, and returns the key itself when no entry matches.
 */
#include "Configurator/Core/Hints.h"

#include "Configurator/Core/Windows1251.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Failure messages show a QString as its text.
void PrintTo(const QString& AText, std::ostream* AStream) { *AStream << AText.toStdString(); }

namespace Zelmar {
namespace {

// The name the manager looks for in the working folder; every override a test writes goes under
// this name.
const QString kFileName = QStringLiteral("Zelmar720Hints.xml");
const QString kLanguage = QStringLiteral("Russian");

QString Q(const std::string& AUtf8) { return QString::fromStdString(AUtf8); }

// A document with the given entries of the Russian element, in UTF-8 unless the caller converts.
std::string
Document(const std::string& AEntries,
         const std::string& ADeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)") {
  // Entries go inside one Russian element under the Hints root; an empty declaration yields a
  // document with no XML declaration line.
  return ADeclaration + "\n<Hints>\n  <Russian>\n" + AEntries + "  </Russian>\n</Hints>\n";
}

// A well-formed one-entry document of exactly ASize bytes, filled up with a comment.
std::string PaddedDocument(std::size_t ASize) {
  // Sizes count bytes, and each Cyrillic letter here takes two bytes in UTF-8.
  const std::string Head = "<Hints><Russian><Hint id=\"Режим\">Свой текст</Hint></Russian><!--";
  const std::string Tail = "--></Hints>";
  // ASize must be at least Head.size() + Tail.size(). The 'x' filler makes the string exactly
  // ASize bytes, so tests can sit on either side of kMaxFileSize.
  return Head + std::string(ASize - Head.size() - Tail.size(), 'x') + Tail;
}

// Every test runs in a fresh, empty working folder, so only the file a test writes there can
// replace the embedded document.
class HintsTest : public ::testing::Test {
protected:
  // Moving into the temporary folder makes the manager's relative file name resolve there; an
  // invalid folder stops the test before it runs.
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    FPrevious = std::filesystem::current_path();
    std::filesystem::current_path(FFolder.path().toStdString());
  }
  // The working folder is process-wide, so it is restored before the next test runs and before
  // FFolder is destroyed.
  void TearDown() override { std::filesystem::current_path(FPrevious); }

  static void WriteOverride(const std::string& ABytes) {
    // Binary mode keeps the bytes exact, which the encoding and size cases depend on.
    std::ofstream File(kFileName.toStdString(), std::ios::binary);
    File << ABytes;
    ASSERT_TRUE(File.good());
  }

  static void ExpectEmbedded(const THintsManager& AManager) {
    EXPECT_TRUE(AManager.UsesEmbeddedDocument());
    // The entry count together with this one text identifies the embedded document.
    EXPECT_EQ(AManager.Count(), 126u);
    EXPECT_EQ(AManager.GetHint(Q("Режим")), Q("Режим работы входа"));
  }

private:
  QTemporaryDir FFolder;
  std::filesystem::path FPrevious;
};

// --- The embedded document ---

TEST_F(HintsTest, Embedded_UsedWhenNoFileExists) {
  const THintsManager Manager(kFileName, kLanguage);
  ExpectEmbedded(Manager);
  // A missing file is not an error.
  EXPECT_TRUE(Manager.OverrideError().isEmpty());
}

TEST_F(HintsTest, Embedded_KeepsRepeatedKeysInDocumentOrder) {
  const THintsManager Manager(kFileName, kLanguage);
  // Counting exact keys shows that repeats are kept as separate entries rather than merged.
  std::map<QString, int> Occurrences;
  for (const THint& Entry : Manager.Hints())
    ++Occurrences[Entry.Key];
  EXPECT_EQ(Occurrences[Q("Сработка")], 3);
  EXPECT_EQ(Occurrences[Q("Событие")], 2);
  EXPECT_EQ(Occurrences[Q("Показать.Да")], 2);
  EXPECT_EQ(Occurrences[Q("Показать.Нет")], 2);
  // The repeated keys take 3 + 2 + 2 + 2 = 9 entries, so 126 − 9 = 117 keys must occur exactly
  // once.
  std::size_t Distinct = 0;
  for (const auto& [Key, Count] : Occurrences)
    Distinct += Count == 1 ? 1 : 0;
  EXPECT_EQ(Distinct, 126u - 9u) << "no other key repeats";
  ASSERT_FALSE(Manager.Hints().empty());
  // Hints() keeps document order, pinned here by its first and last entries.
  EXPECT_EQ(Manager.Hints().front().Key, Q("Режим"));
  EXPECT_EQ(Manager.Hints().back().Key, Q("Полярность аварийного давления масла.Фронт"));
}

TEST_F(HintsTest, Embedded_ShowsTheGivenTexts) {
  const struct {
    const char* Key;
    const char* Text;
  } Cases[] = {
      {"Режим", "Режим работы входа"},
      {"Режим.Отключен", "Вход отключен. Изменения состояния входа не обрабатываются"},
      {"Номер.SMS", "По событию отправляется SMS"},
      {"Пароль", "Пароль используется для удаленного доступа: состоит из 4х цифр"},
      // Digits that the outputs page draws as the symbols of the action types.
      {"Сигнал.Выключен", "1"},
      {"Сигнал.Фронт", "2"},
      {"Сигнал.Срез", "3"},
      {"Сигнал.Импульс", "4"},
      {"Сигнал.Много", "5"},
      // An empty text stays empty (no hint shown), it does not fall back to the key.
      {"Внешние двухзонные датчики", ""},
      {"Запуск двигателя", ""},
  };
  const THintsManager Manager(kFileName, kLanguage);
  for (const auto& Case : Cases)
    EXPECT_EQ(Manager.GetHint(Q(Case.Key)), Q(Case.Text)) << Case.Key;
}

TEST_F(HintsTest, Embedded_EveryOtherEntryHasAHelpText) {
  const THintsManager Manager(kFileName, kLanguage);
  for (const THint& Entry : Manager.Hints()) {
    const bool MayBeEmpty =
        Entry.Key == Q("Внешние двухзонные датчики") || Entry.Key == Q("Запуск двигателя");
    // After trimming, a blank text is allowed only for the two keys above, and no text may just
    // repeat its key.
    EXPECT_EQ(Entry.Hint.trimmed().isEmpty(), MayBeEmpty) << Entry.Key.toStdString();
    EXPECT_NE(Entry.Hint, Entry.Key) << Entry.Key.toStdString();
  }
}

TEST_F(HintsTest, Lookup_RepeatedKeyShowsItsFirstText) {
  const THintsManager Manager(kFileName, kLanguage);
  std::map<QString, QString> First;
  for (const THint& Entry : Manager.Hints())
    First.try_emplace(Entry.Key.toCaseFolded(), Entry.Hint);
  for (const THint& Entry : Manager.Hints())
    EXPECT_EQ(Manager.GetHint(Entry.Key), First[Entry.Key.toCaseFolded()])
        << Entry.Key.toStdString();

  // The three "Сработка" texts differ, so the first one is the one of the inputs' debounce time.
  std::vector<QString> Triggers;
  for (const THint& Entry : Manager.Hints())
    if (Entry.Key == Q("Сработка")) Triggers.push_back(Entry.Hint);
  ASSERT_EQ(Triggers.size(), 3u);
  EXPECT_NE(Triggers[0], Triggers[1]);
  EXPECT_NE(Triggers[0], Triggers[2]);
  EXPECT_EQ(Manager.GetHint(Q("Сработка")), Triggers[0]);
}

TEST_F(HintsTest, Lookup_IgnoresLetterCaseCyrillicIncluded) {
  const QString Disabled = Q("Вход отключен. Изменения состояния входа не обрабатываются");
  const struct {
    const char* Key;
    QString Expected;
  } Cases[] = {
      {"режим.отключен", Disabled},
      {"РЕЖИМ.ОТКЛЮЧЕН", Disabled},
      {"рЕжИм.ОтКлЮчЕн", Disabled},
      {"номер.sms", Q("По событию отправляется SMS")},
      {"ПАРОЛЬ", Q("Пароль используется для удаленного доступа: состоит из 4х цифр")},
      // Keys without an entry come back as they are.
      {"Режим.Неизвестный", Q("Режим.Неизвестный")},
      {"Режим.Отключён", Q("Режим.Отключён")}, // ё is another letter, not another case
      {"Режим ", Q("Режим ")},
      {"", Q("")},
  };
  const THintsManager Manager(kFileName, kLanguage);
  for (const auto& Case : Cases)
    EXPECT_EQ(Manager.GetHint(Q(Case.Key)), Case.Expected) << Case.Key;
}

TEST_F(HintsTest, Lookup_LanguageTheEmbeddedDocumentLacksShowsKeys) {
  const THintsManager Manager(kFileName, QStringLiteral("English"));
  // A language the embedded document lacks gives zero entries, so every key comes back unchanged.
  EXPECT_EQ(Manager.Count(), 0u);
  EXPECT_EQ(Manager.GetHint(Q("Режим")), Q("Режим"));
}

// --- A file in the working folder ---

TEST_F(HintsTest, Override_ReadableFileReplacesTheWholeDocument) {
  const std::string Entry = "    <Hint id=\"Режим\">Свой текст</Hint>\n";
  // Cp1251 converts the whole document, declaration included, into windows-1251 bytes.
  const auto Cp1251 = [&](const char* ADeclaration) {
    return Utf8ToWindows1251(Document(Entry, ADeclaration));
  };
  const struct {
    const char* Name;
    std::string Bytes;
  } Cases[] = {
      {"UTF-8", Document(Entry)},
      {"UTF-8 without a declaration", Document(Entry, "")},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + Document(Entry)},
      {"windows-1251", Cp1251(R"(<?xml version="1.0" encoding="windows-1251"?>)")},
      {"WINDOWS-1251 in single quotes", Cp1251("<?xml version='1.0' encoding='WINDOWS-1251'?>")},
      {"cp1251 before standalone",
       Cp1251(R"(<?xml version="1.0" encoding = "cp1251" standalone="yes"?>)")},
      {"exactly at the size limit", PaddedDocument(THintsManager::kMaxFileSize)},
  };
  // Each case writes over the previous file, so exactly one override exists when the manager is
  // built.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteOverride(Case.Bytes);
    const THintsManager Manager(kFileName, kLanguage);
    // OverrideError is printed so that a refused case shows its reason.
    EXPECT_FALSE(Manager.UsesEmbeddedDocument()) << Manager.OverrideError().toStdString();
    EXPECT_EQ(Manager.Count(), 1u);
    // The lowercase key shows that lookups in an override ignore case as well.
    EXPECT_EQ(Manager.GetHint(Q("режим")), Q("Свой текст"));
    // Everything else is gone with the embedded document.
    EXPECT_EQ(Manager.GetHint(Q("Режим.Отключен")), Q("Режим.Отключен"));
  }
}

TEST_F(HintsTest, Override_TakesIdentifiedChildrenOfTheLanguageOnly) {
  WriteOverride(R"(<?xml version="1.0" encoding="UTF-8"?>
<Hints>
  <English><Hint id="Режим">Mode</Hint></English>
  <Russian>
    <!-- a comment between entries -->
    <Hint id="Охрана">Первая
  строка и вторая</Hint>
    <Hint>без ключа</Hint>
    <Hint id="">пустой ключ</Hint>
    <Note id="Порог тревоги">Любой элемент с ключом</Note>
    <Hint id="Контроль"></Hint>
    <Hint id="Раз">&lt;5&gt; &amp; <![CDATA[<x>]]></Hint>
    <Hint id="Охрана">Повтор</Hint>
  </Russian>
  <Russian><Hint id="Пауза">второй элемент языка</Hint></Russian>
</Hints>
)");
  const THintsManager Manager(kFileName, kLanguage);
  ASSERT_FALSE(Manager.UsesEmbeddedDocument()) << Manager.OverrideError().toStdString();
  // Five entries qualify: both Охрана entries, Порог тревоги (any element name counts), Контроль
  // and Раз. The Hint without an id and the one with an empty id are skipped, and neither the
  // English element nor the second Russian element is read.
  EXPECT_EQ(Manager.Count(), 5u);
  const struct {
    const char* Key;
    const char* Expected;
  } Cases[] = {
      {"Охрана", "Первая\n  строка и вторая"}, // kept as written, over lines
      {"Порог тревоги", "Любой элемент с ключом"},
      {"Контроль", ""},
      {"Раз", "<5> & <x>"},
      {"Режим", "Режим"}, // only in another language
      {"Пауза", "Пауза"}, // only in a second element of the language
  };
  // Entities and CDATA come back decoded, and Охрана yields its first text.
  for (const auto& Case : Cases)
    EXPECT_EQ(Manager.GetHint(Q(Case.Key)), Q(Case.Expected)) << Case.Key;
}

TEST_F(HintsTest, Override_TakesTheLanguageAsked) {
  WriteOverride(R"(<Hints><English><Hint id="Mode">Mode of the input</Hint></English>
<Russian><Hint id="Режим">Режим входа</Hint></Russian></Hints>)");
  const THintsManager English(kFileName, QStringLiteral("English"));
  EXPECT_EQ(English.Count(), 1u);
  EXPECT_EQ(English.GetHint(Q("mode")), Q("Mode of the input"));
  // The Russian key is not in the English element, so it comes back as the key.
  EXPECT_EQ(English.GetHint(Q("Режим")), Q("Режим"));
}

TEST_F(HintsTest, Override_UntrustworthyFileFallsBackToTheEmbeddedDocument) {
  const std::string Entry = "<Hint id=\"Режим\">Подмена</Hint>";
  // Kind picks what is placed under the file name: a file holding Bytes, a directory or a named
  // pipe.
  enum TKind { File, Directory, Pipe };
  const struct {
    const char* Name;
    std::string Bytes;
    TKind Kind = File;
  } Cases[] = {
      {"not well-formed", Document("<Hint id=\"Режим\">Подмена</Russian>")},
      {"text after the root", Document(Entry) + "<Hints/>"},
      {"DTD with an entity", R"(<!DOCTYPE Hints [<!ENTITY e "Подмена">]>
<Hints><Russian><Hint id="Режим">&e;</Hint></Russian></Hints>)"},
      {"external entity", R"(<!DOCTYPE Hints [<!ENTITY e SYSTEM "file:///etc/passwd">]>
<Hints><Russian><Hint id="Режим">&e;</Hint></Russian></Hints>)"},
      {"DTD without entities", "<!DOCTYPE Hints>" + Document(Entry, "")},
      {"undeclared entity", Document("<Hint id=\"Режим\">&e;</Hint>")},
      {"no Hints root", "<Tips><Russian>" + Entry + "</Russian></Tips>"},
      {"no Russian element", "<Hints><English>" + Entry + "</English></Hints>"},
      {"Russian below another element",
       "<Hints><Texts><Russian>" + Entry + "</Russian></Texts></Hints>"},
      {"cp1251 bytes declared as UTF-8", Utf8ToWindows1251(Document(Entry))},
      {"bigger than the size limit", PaddedDocument(THintsManager::kMaxFileSize + 1)},
      {"empty file", ""},
      {"a directory of that name", "", Directory},
      {"a pipe of that name", "", Pipe},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // remove_all clears whatever the previous case left, whether a file, a directory or a pipe.
    std::filesystem::remove_all(kFileName.toStdString());
    switch (Case.Kind) {
    case File:
      WriteOverride(Case.Bytes);
      break;
    case Directory:
      std::filesystem::create_directory(kFileName.toStdString());
      break;
    case Pipe:
      // mkfifo creates a named pipe readable and writable by the owner only.
      ASSERT_EQ(::mkfifo(kFileName.toLocal8Bit().constData(), 0600), 0);
      break;
    }
    const THintsManager Manager(kFileName, kLanguage);
    // Each refused override keeps the full embedded document and leaves a non-empty reason.
    ExpectEmbedded(Manager);
    EXPECT_FALSE(Manager.OverrideError().isEmpty());
  }
}

} // namespace
} // namespace Zelmar
