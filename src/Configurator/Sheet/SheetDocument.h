#pragma once
// The settings sheet laid out for A4: one document the window previews and prints and both the
// window and the command line save as PDF. Needs a QGuiApplication (fonts); no widgets.

#include "Configurator/Sheet/SheetContent.h"

#include <QByteArray>

#include <memory>
#include <string>

class QTextDocument;

namespace Zelmar {

// ASheet as a text document in a small font, each page's settings in two columns, so that a
// typical configuration fits one or two pages; a longer one goes on to further pages.
std::unique_ptr<QTextDocument> SheetDocument(const TSheet& ASheet);

// The PDF of ASheet on A4 pages, its text real text (searchable) with the fonts embedded.
QByteArray SheetPdf(const TSheet& ASheet);

// Writes the PDF into AFileName whole or not at all; throws std::system_error as
// WriteFileSafely does.
void WriteSheetPdf(const TSheet& ASheet, const std::string& AFileName);

} // namespace Zelmar
