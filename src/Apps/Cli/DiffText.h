#pragma once
// What diff prints, shared by the diff of two files, the diff of the unit against a file and a
// dry run's changes, so that a script reads them alike. The text is made where the differences
// are found, so that the window's dry run lists them the same way.

#include "Configurator/Catalogue/Differences.h"
