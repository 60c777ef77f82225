#pragma once
// Ctrl+Z and Ctrl+Shift+Z reach the window's undo and redo also from a focused edit, unless the
// edit has typing of its own to take back. A line edit claims both keys whenever it has the
// focus, and after a spin edit's arrows or a posted text it has nothing left to undo: the keys
// would do nothing at all.

class QWidget;

namespace Zelmar::Shell {

// Serves the edits of AWindow for as long as it lives.
void RouteUndoKeys(QWidget* AWindow);

} // namespace Zelmar::Shell
