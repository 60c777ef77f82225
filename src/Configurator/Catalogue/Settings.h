#pragma once
// Every setting of every page by name, as the command line and the checks see it: a name that 'set'
// takes, the page and caption it has in the window, its value as text and a way to enter a new one
// as the user would at the window. Settings of editors are named after their controls (a group of
// radio buttons after the buttons' common name); the cells of the three tables are "Action.E.O"
// (event E 0..38, output O 1..6), "OutputCondition.O", "Notify.E.N" (phone number N 1..8) and
// "Sms.E"; the two central-locking output actions are named after the buttons that open their
// dialogs, "LockOutputSettings" and "UnlockOutputSettings".

#include "Configurator/Catalogue/HeadlessPages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar {

struct TSetting {
  std::string Page;
  std::string Name;
  std::string Caption;
  std::string Unit = {};
  // Passwords and codes: shown only when asked for.
  bool Secret = false;
  // The customer's own data, which a document for other eyes leaves out or masks.
  enum class TPrivate { No, PhoneNumber, KeyCode };
  TPrivate Private = TPrivate::No;
  // The items of a setting that picks one of several, value i being item i ("нет", "да" for a
  // flag); empty otherwise.
  std::vector<std::string> Items = {};
  // The value as 'set' takes it (no unit); the image is read, never repaired.
  std::function<std::string()> Value = {};
  std::function<bool()> Enabled = {};
  // Something wrong that no refresh corrects, e.g. a stored value outside a track's scale.
  std::function<std::optional<std::string>()> Problem = {};
  // Enters a value as the user would; throws TValueError when it is refused.
  std::function<void(const std::string&)> Enter = {};
  // The bits of the image that hold it: copied from another image, they carry its value over.
  TLocation Location = {};
  // The control the window shows it in when that is not named Name: a group's first radio
  // button, a table.
  std::string Control = {};
  // The table's cell that shows it.
  std::optional<TGridCell> Cell = {};
};

// The settings of the session's pages, in page order.
std::vector<TSetting> Settings(THeadlessPages& ASession);

// Appends the cells of AForm's table, if it shows one.
void AddTableSettings(THeadlessPages& ASession, TEditorsForm& AForm,
                      std::vector<TSetting>& ASettings);

// The setting of that name (a radio button's own name finds its group), or none.
const TSetting* FindSetting(const std::vector<TSetting>& ASettings, const std::string& AName);

} // namespace Zelmar
