#pragma once
// The settings as a JSON file, for scripts and for moving a configuration between tools:
//
//   {"format": "zelmar720-settings", "version": 1,
//    "settings": {"InputMode1": "Зажигание/запрет постановки", ...}}
//
// Every setting by the name 'set' takes, its value the text 'show' prints (secrets included),
// all values strings. Importing enters the named settings as 'set' does; settings not named keep
// the values of the configuration imported into.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

// A settings file that cannot be imported; the text says what and, for a setting, names it.
class TImportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Settings whose stored values no entry makes (a value outside a scale, a pair out of order, a
// text its field refuses): a settings file could not bring them back, so none is written.
class TExportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The file's text for ASettings, ending in a line break. Throws TExportError naming the settings
// with such values.
std::string ExportSettings(const std::vector<TSetting>& ASettings);

// Enters AValue into ASetting of AAll (ASession's), which another setting's choice keeps
// unavailable, as the user would at the window: makes for a moment a choice of another setting of
// the page that enables it, enters the value and puts the choice back; of everything that did,
// only ASetting's own bits stay. Throws TValueError when the value is refused or no such choice
// is found, leaving ASession as it was.
void EnterUnavailable(THeadlessPages& ASession, const std::vector<TSetting>& AAll,
                      const TSetting& ASetting, const std::string& AValue);

// Enters the settings AText names into ASession, in catalogue order so that a setting that
// enables another comes first. A setting that is unavailable when its turn comes waits until the
// others are entered, then is entered through the choice that enables it (EnterUnavailable);
// settings a later one changed are entered again. A name twice, or values no order of entry
// keeps together, are refused. Throws TImportError at the first fault, leaving ASession partly
// changed.
void ImportSettings(THeadlessPages& ASession, const std::string& AText);

} // namespace Zelmar
