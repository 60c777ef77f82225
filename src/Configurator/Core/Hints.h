#pragma once
// Help texts for the settings, looked up by a control's hint key (its caption, or caption "."
// item text). The document is read once, when the manager is made: a file in the current working
// folder replaces the embedded one; a file that cannot be trusted is ignored, so the program
// always starts. After construction the manager is read-only; GetHint may be called from any
// thread.
//
// Document: root <Hints>, in it one element per language, in that the entries <Hint id="key">
// text</Hint>. Any element there with a non-empty id is an entry; others and comments are
// skipped. The file may be UTF-8 or declare windows-1251 (as the unit's older tools wrote it);
// it may carry no DTD.

#include <QString>

#include <cstddef>
#include <vector>

namespace Zelmar {

struct THint {
  QString Key;
  QString Hint;
};
using THints = std::vector<THint>; // in document order; a key may repeat

class THintsManager {
public:
  // A bigger external file is refused unread: the hints are a few kilobytes.
  static constexpr qint64 kMaxFileSize = 1024 * 1024;

  // Reads AFileName (relative to the current working folder) when it exists, else the embedded
  // document, and takes the entries of the element named ALanguage. Throws TAssertionFailure
  // only when the embedded document is missing, a fault of the build.
  THintsManager(const QString& AFileName, const QString& ALanguage);
  THintsManager(const THintsManager&) = delete;
  THintsManager& operator=(const THintsManager&) = delete;

  // The text of the first entry whose key equals AKey ignoring case (Cyrillic included); AKey
  // itself when there is none. An entry's text may be empty: then no hint is to be shown.
  QString GetHint(const QString& AKey) const;

  const THints& Hints() const { return FHints; }
  std::size_t Count() const { return FHints.size(); }
  // True when the external file was absent or refused.
  bool UsesEmbeddedDocument() const { return FUsesEmbeddedDocument; }
  // Why the external file was refused (for the about page and the trace); empty when it was
  // absent or read.
  const QString& OverrideError() const { return FOverrideError; }

private:
  THints FHints;
  bool FUsesEmbeddedDocument = true;
  QString FOverrideError;
};

} // namespace Zelmar
