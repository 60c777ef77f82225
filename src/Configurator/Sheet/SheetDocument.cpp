/*
 * Lays the sheet out as HTML in a QTextDocument, in a small default font: a facts table under the
 * title, then each section with its groups as two-column tables. The PDF comes from printing that
 * document to a QPdfWriter, set to A4 with no page margins, into an in-memory buffer. The file is
 * written from those bytes.
 */
#include "Configurator/Sheet/SheetDocument.h"

#include "Configurator/Document/SafeFile.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace Zelmar {

namespace {

// This is only the document's default size; the stylesheet sets the headings' sizes in points of
// their own.
constexpr qreal kFontPoints = 7.5;

// Escaping keeps free text such as the workshop name from being read as markup.
QString Html(const std::string& AText) { return QString::fromStdString(AText).toHtmlEscaped(); }

QString Cells(const TSheetRow* ARow) {
  // Two empty cells keep the right column of a group with an odd row count aligned.
  if (!ARow) return "<td></td><td></td>";
  QString Value = Html(ARow->Value);
  if (!ARow->Unit.empty()) Value += "&nbsp;" + Html(ARow->Unit);
  return "<td class='caption'>" + Html(ARow->Caption) + "</td><td class='value'>" + Value + "</td>";
}

// Two columns read top to bottom, the left one first: half the height of one.
QString GroupTable(const TSheetGroup& AGroup) {
  // For example, with 5 rows, Left is 3: rows 0 to 2 go left and 3 and 4 go right. The third
  // line's right index is 5, which is not below 5, so it gets empty cells.
  const std::size_t Count = AGroup.Rows.size(), Left = (Count + 1) / 2;
  QString Text = "<table width='100%' cellspacing='0' cellpadding='1'>";
  for (std::size_t I = 0; I < Left; ++I) {
    const std::size_t Right = Left + I;
    Text += "<tr>" + Cells(&AGroup.Rows[I]) + "<td width='4%'></td>" +
            Cells(Right < Count ? &AGroup.Rows[Right] : nullptr) + "</tr>";
  }
  return Text + "</table>";
}

QString SheetHtml(const TSheet& ASheet) {
  QString Text = "<html><head><style>"
                 "h1 { font-size: 13pt; margin: 0 0 4px 0; }"
                 "h2 { font-size: 9.5pt; margin: 8px 0 2px 0; border-bottom: 1px solid #888; }"
                 "h3 { font-size: 8pt; margin: 4px 0 1px 0; color: #333; }"
                 "td.caption { color: #444; } td.value { font-weight: bold; }"
                 "</style></head><body>";
  Text += "<h1>" + Html(ASheet.Title) + "</h1><table cellspacing='0' cellpadding='1'>";
  for (const TSheetRow& Fact : ASheet.Facts)
    Text += "<tr><td class='caption'>" + Html(Fact.Caption) + ":&nbsp;</td><td class='value'>" +
            Html(Fact.Value) + "</td></tr>";
  Text += "</table>";
  for (const TSheetSection& Section : ASheet.Sections) {
    Text += "<h2>" + Html(Section.Title) + "</h2>";
    // A section without groups shows its Empty text in their place.
    if (Section.Groups.empty()) Text += "<p>" + Html(Section.Empty) + "</p>";
    for (const TSheetGroup& Group : Section.Groups) {
      // Groups with an empty title, such as keys and phones, get no subheading.
      if (!Group.Title.empty()) Text += "<h3>" + Html(Group.Title) + "</h3>";
      Text += GroupTable(Group);
    }
  }
  return Text + "</body></html>";
}

} // namespace

std::unique_ptr<QTextDocument> SheetDocument(const TSheet& ASheet) {
  auto Document = std::make_unique<QTextDocument>();
  // A font with Cyrillic (DejaVu on Debian), else the platform's sans.
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setStyleHint(QFont::SansSerif);
  Font.setPointSizeF(kFontPoints);
  Document->setDefaultFont(Font);
  // With no document margin, the default font and size are the only page-independent layout the
  // sheet sets.
  Document->setDocumentMargin(0);
  Document->setHtml(SheetHtml(ASheet));
  Document->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(ASheet.Title));
  return Document;
}

QByteArray SheetPdf(const TSheet& ASheet) {
  QByteArray Bytes;
  {
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setTitle(QString::fromStdString(ASheet.Title));
    Writer.setCreator(QStringLiteral("Zelmar720"));
    // No margins of the page's own: the document's pagination keeps 2 cm all round and numbers
    // the pages at their foot.
    Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The temporary document lives until the end of this statement, long enough to print.
    SheetDocument(ASheet)->print(&Writer);
  }
  return Bytes;
}

void WriteSheetPdf(const TSheet& ASheet, const std::string& AFileName) {
  const QByteArray Bytes = SheetPdf(ASheet);
  // Uses WriteFileSafely, not the private variant that the traffic files use.
  WriteFileSafely(AFileName, {reinterpret_cast<const std::uint8_t*>(Bytes.constData()),
                              static_cast<std::size_t>(Bytes.size())});
}

} // namespace Zelmar
