/*
 * Keeps the window's properties in the application's QSettings. Load reads them into a value and
 * Store writes that value back. The write options and the records address are read and written
 * straight through at each call, with no copy kept.
 */
#include "Configurator/Shell/Window/WindowProperties.h"

#include "Configurator/Records/Backups.h"

#include <QSettings>

#include <algorithm>

namespace Zelmar::Shell {

namespace {

// Each table's widths go under its name plus this suffix, so table Jobs is stored under
// JobsWidths.
constexpr const char* kWidthsSuffix = "Widths";
constexpr const char* kVerifyWrites = "VerifyWrites";
constexpr const char* kShowWriteChanges = "ShowWriteChanges";
constexpr const char* kRecordsUrl = "RecordsUrl";

} // namespace

TWindowProperties TWindowProperties::Load() {
  QSettings Settings;
  TWindowProperties Properties;
  Properties.PortName = Settings.value("PortName").toString();
  // A folder that was never stored stays unset, so Store leaves its key untouched too.
  if (Settings.contains("ConfigurationsFolder"))
    Properties.ConfigurationsFolder = Settings.value("ConfigurationsFolder").toString();
  if (Settings.contains("FirmwareFolder"))
    Properties.FirmwareFolder = Settings.value("FirmwareFolder").toString();
  Properties.ActivePage = Settings.value("ActivePage", 0).toInt();
  for (const QString& Key : Settings.childKeys()) {
    // Skips other keys and a bare Widths key, which would give an empty table name; JobsWidths
    // yields Jobs.
    if (!Key.endsWith(kWidthsSuffix) || Key.size() == QString(kWidthsSuffix).size()) continue;
    QList<int> Widths;
    // An entry that is not a number reads as 0.
    for (const QVariant& Width : Settings.value(Key).toList())
      Widths.append(Width.toInt());
    Properties.ColumnWidths.insert(Key.chopped(QString(kWidthsSuffix).size()), Widths);
  }
  return Properties;
}

void TWindowProperties::Store() const {
  QSettings Settings;
  Settings.setValue("PortName", PortName);
  if (ConfigurationsFolder) Settings.setValue("ConfigurationsFolder", *ConfigurationsFolder);
  if (FirmwareFolder) Settings.setValue("FirmwareFolder", *FirmwareFolder);
  Settings.setValue("ActivePage", ActivePage);
  // Tables not in the map keep whatever widths were stored before.
  for (auto Table = ColumnWidths.begin(); Table != ColumnWidths.end(); ++Table) {
    QList<QVariant> Widths;
    for (int Width : Table.value())
      Widths.append(Width);
    Settings.setValue(Table.key() + kWidthsSuffix, Widths);
  }
}

// Verifying is on until the user turns it off.
bool TWindowProperties::VerifyWrites() { return QSettings().value(kVerifyWrites, true).toBool(); }

void TWindowProperties::SetVerifyWrites(bool AValue) {
  QSettings().setValue(kVerifyWrites, AValue);
}

bool TWindowProperties::ShowWriteChanges() {
  return QSettings().value(kShowWriteChanges, true).toBool();
}

QString TWindowProperties::RecordsUrl() { return QSettings().value(kRecordsUrl).toString(); }

void TWindowProperties::SetRecordsUrl(const QString& AUrl) {
  QSettings().setValue(kRecordsUrl, AUrl);
}

void TWindowProperties::SetShowWriteChanges(bool AValue) {
  QSettings().setValue(kShowWriteChanges, AValue);
}

} // namespace Zelmar::Shell
