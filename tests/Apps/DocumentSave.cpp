// document-save SOURCE TARGET: loads SOURCE into the document on headless pages and saves it as
// TARGET, by the path the window's save takes. Exit 0 when saved, 1 with the reason otherwise.

#include "Apps/Cli/CliSession.h"

#include <iostream>
#include <stdexcept>

int main(int AArgumentCount, char** AArguments) {
  if (AArgumentCount != 3) {
    std::cerr << "usage: document-save SOURCE TARGET\n";
    return 2;
  }
  try {
    Zelmar::Cli::TCliSession Session(std::cerr);
    Session.Document.LoadConfig(AArguments[1]);
    Session.Document.SaveConfig(AArguments[2]);
  } catch (const std::exception& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  return 0;
}
