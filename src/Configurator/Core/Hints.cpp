#include "Configurator/Core/Hints.h"

#include "Common/Check.h"
#include "Configurator/Core/Windows1251.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <optional>
#include <string_view>

// Q_INIT_RESOURCE declares the rcc function in the enclosing namespace, which must be the global
// one. Calling it ties the resource's object file to this one: a static library would otherwise
// drop it at link time.
static void InitHintsResource() { Q_INIT_RESOURCE(Hints); }

namespace Zelmar {
namespace {

const char* const kEmbeddedDocument = ":/hints/default.xml";

// Qt's XML reader decodes windows-1251 only when Qt was built with ICU. So that the unit's older
// files read on every build, a document that declares it is converted to UTF-8 here and its
// declaration changed to match; any other document is returned as it is.
QByteArray ToUtf8(const QByteArray& ADocument) {
  if (!ADocument.startsWith("<?xml")) return ADocument;
  const qsizetype End = ADocument.indexOf("?>");
  if (End < 0) return ADocument;
  static const QRegularExpression Encoding(QStringLiteral(R"(\sencoding\s*=\s*(["'])([^"']*)\1)"));
  // Latin-1 keeps one character per byte, so positions in the match are byte offsets.
  const QRegularExpressionMatch Match = Encoding.match(QString::fromLatin1(ADocument.left(End)));
  if (!Match.hasMatch()) return ADocument;
  const QString Name = Match.captured(2);
  if (Name.compare(u"windows-1251", Qt::CaseInsensitive) != 0 &&
      Name.compare(u"cp1251", Qt::CaseInsensitive) != 0)
    return ADocument;
  QByteArray Declared = ADocument;
  Declared.replace(Match.capturedStart(2), Match.capturedLength(2), "UTF-8");
  const std::string Text =
      Windows1251ToUtf8(std::string_view(Declared.constData(), std::size_t(Declared.size())));
  return QByteArray(Text.data(), qsizetype(Text.size()));
}

// The entries of the language element, or nullopt with AError set when the document is not
// well-formed, has a DTD, or lacks the root or the language element.
std::optional<THints> Parse(const QByteArray& ADocument, const QString& ALanguage,
                            QString& AError) {
  QXmlStreamReader Reader(ToUtf8(ADocument));
  THints Hints;
  Hints.reserve(32);
  int Depth = 0; // of the element just started; the root is 1
  bool LanguageSeen = false;
  bool InLanguage = false;
  while (!Reader.atEnd()) {
    switch (Reader.readNext()) {
    case QXmlStreamReader::DTD:
      // Declarations could define entities; an untrusted file has no need of them.
      AError = QStringLiteral("the document has a DTD");
      return std::nullopt;
    case QXmlStreamReader::EntityReference:
      AError = QStringLiteral("the document refers to an entity");
      return std::nullopt;
    case QXmlStreamReader::StartElement:
      ++Depth;
      if (Depth == 1 && Reader.name() != u"Hints") {
        AError = QStringLiteral("the root element is not Hints");
        return std::nullopt;
      }
      if (Depth == 2 && !LanguageSeen && Reader.name() == ALanguage) {
        LanguageSeen = true;
        InLanguage = true;
      } else if (Depth == 3 && InLanguage) {
        const QString Key = Reader.attributes().value(QLatin1StringView("id")).toString();
        if (!Key.isEmpty()) {
          // Reads through the end tag, so that element does not reach the EndElement case.
          QString Text = Reader.readElementText(QXmlStreamReader::IncludeChildElements);
          --Depth;
          Hints.push_back({Key, std::move(Text)});
        }
      }
      break;
    case QXmlStreamReader::EndElement:
      if (Depth == 2) InLanguage = false;
      --Depth;
      break;
    default:
      break;
    }
  }
  if (Reader.hasError()) {
    AError = QStringLiteral("line %1: %2").arg(Reader.lineNumber()).arg(Reader.errorString());
    return std::nullopt;
  }
  if (!LanguageSeen) {
    AError = QStringLiteral("no %1 element").arg(ALanguage);
    return std::nullopt;
  }
  Hints.shrink_to_fit();
  return Hints;
}

// The external file's bytes, or nullopt with AError set when it is no regular file or too big.
std::optional<QByteArray> ReadLimited(const QString& AFileName, QString& AError) {
  // A directory, a device or a pipe of that name is refused before it is opened: a pipe would
  // block the start, a device might never end.
  if (!QFileInfo(AFileName).isFile()) {
    AError = QStringLiteral("not a regular file");
    return std::nullopt;
  }
  QFile File(AFileName);
  if (!File.open(QIODevice::ReadOnly)) {
    AError = File.errorString();
    return std::nullopt;
  }
  // One byte more than allowed tells a file at the limit from a bigger one, even when the file
  // grows after its size was asked.
  QByteArray Bytes = File.read(THintsManager::kMaxFileSize + 1);
  if (Bytes.size() > THintsManager::kMaxFileSize) {
    AError = QStringLiteral("bigger than %1 bytes").arg(THintsManager::kMaxFileSize);
    return std::nullopt;
  }
  if (File.error() != QFileDevice::NoError) {
    AError = File.errorString();
    return std::nullopt;
  }
  return Bytes;
}

} // namespace

THintsManager::THintsManager(const QString& AFileName, const QString& ALanguage) {
  if (QFileInfo::exists(AFileName)) {
    QString Error;
    if (const auto Bytes = ReadLimited(AFileName, Error)) {
      if (auto Hints = Parse(*Bytes, ALanguage, Error)) {
        FHints = std::move(*Hints);
        FUsesEmbeddedDocument = false;
        return;
      }
    }
    FOverrideError = AFileName + QStringLiteral(": ") + Error;
  }
  InitHintsResource();
  QFile Embedded(QString::fromLatin1(kEmbeddedDocument));
  ZCHECK(Embedded.open(QIODevice::ReadOnly));
  // A language the embedded document lacks leaves no entries: every key is shown as itself.
  QString Error;
  if (auto Hints = Parse(Embedded.readAll(), ALanguage, Error)) FHints = std::move(*Hints);
}

QString THintsManager::GetHint(const QString& AKey) const {
  for (const THint& Entry : FHints)
    if (Entry.Key.compare(AKey, Qt::CaseInsensitive) == 0) return Entry.Hint;
  return AKey;
}

} // namespace Zelmar
