#pragma once
// Everything the window has but the window: the image, the pages on headless controls and the
// document, answering the document's questions from the command line's arguments.

#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Catalogue/HeadlessPages.h"

#include <iosfwd>

namespace Zelmar::Cli {

// Never asks: the command line says everything up front. Notices go to the error stream.
class TCliUser : public IDocumentUser {
public:
  explicit TCliUser(std::ostream& AMessages) : FMessages(AMessages) {}

  // The file the next file dialog chooses.
  void SetChosenFile(const std::string& AFileName) { FChosenFile = AFileName; }

  TAnswer AskYesNoCancel(const std::string& AText) override;
  void ShowInformation(const std::string& AText) override;
  std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&,
                                              const std::string&) override {
    return FChosenFile;
  }
  std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&,
                                              const std::string&, const std::string&) override {
    return FChosenFile;
  }
  void SetTitle(const std::string&) override {}

private:
  std::ostream& FMessages;
  std::optional<std::string> FChosenFile;
};

struct TCliSession : THeadlessPages {
  explicit TCliSession(std::ostream& AMessages);

  TCliUser User;
  TConfigDocument Document{Configurator, User};
};

} // namespace Zelmar::Cli
