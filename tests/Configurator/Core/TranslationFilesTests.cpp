// The translation files as the program ships them: every text translated, each translation fit
// to stand in for its Russian.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

struct TMessage {
  QString Context, Source, Translation, Type;
};

std::vector<TMessage> ReadMessages(const QString& AFileName) {
  QFile File(AFileName);
  EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << AFileName.toStdString();
  QXmlStreamReader Reader(&File);
  std::vector<TMessage> Messages;
  QString Context;
  while (!Reader.atEnd()) {
    if (Reader.readNext() != QXmlStreamReader::StartElement) continue;
    const auto Name = Reader.name();
    if (Name == u"name") {
      Context = Reader.readElementText();
    } else if (Name == u"message") {
      Messages.push_back({Context, {}, {}, {}});
    } else if (Name == u"source") {
      // A carriage return is written as an element of its own, <byte value="xd"/>.
      Messages.back().Source = Reader.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (Name == u"translation") {
      Messages.back().Type = Reader.attributes().value("type").toString();
      Messages.back().Translation = Reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
  return Messages;
}

// The places %1..%9 of a text.
std::multiset<QString> Places(const QString& AText) {
  static const QRegularExpression Place("%[1-9]");
  std::multiset<QString> Found;
  for (auto Match = Place.globalMatch(AText); Match.hasNext();)
    Found.insert(Match.next().captured());
  return Found;
}

class TranslationFile : public testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextHasAFinishedTranslationThatKeepsItsPlacesAndLines) {
  const std::vector<TMessage> Messages =
      ReadMessages(QString(ZELMAR_SOURCE_DIR "/translations/zelmar720_%1.ts").arg(GetParam()));
  ASSERT_GT(Messages.size(), 500u);
  for (const TMessage& M : Messages) {
    const std::string Where = (M.Context + ": " + M.Source).toStdString();
    // Unfinished, vanished or obsolete: no translator has done it, or no source uses it.
    EXPECT_TRUE(M.Type.isEmpty()) << M.Type.toStdString() << " — " << Where;
    EXPECT_FALSE(M.Translation.trimmed().isEmpty()) << Where;
    EXPECT_EQ(Places(M.Translation), Places(M.Source)) << Where;
    EXPECT_EQ(M.Translation.count('\n'), M.Source.count('\n')) << Where;
    EXPECT_EQ(M.Translation.endsWith(' '), M.Source.endsWith(' ')) << Where;
    // A translation left in Russian is no translation (a few texts are the same in Ukrainian).
    // English names in Russian only what the program takes as written: quoted action texts
    // and yes/no.
    static const QRegularExpression RussianOnly("[ыэъЫЭЪ]");
    static const QRegularExpression Cyrillic("[\\x{0400}-\\x{04FF}]");
    static const QRegularExpression Verbatim("«[^»]*»|\\b(да|нет)\\b",
                                             QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_FALSE(M.Translation.contains(RussianOnly)) << Where;
    if (QString(GetParam()) == "en") {
      EXPECT_FALSE(QString(M.Translation).remove(Verbatim).contains(Cyrillic)) << Where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("en", "uk"));

} // namespace
