#pragma once

// How assistive technology sees the program's own widgets: the frameless main window and the
// compact window read as windows, the clickable labels as buttons with a press action, the
// dials by the values they show.
namespace Accessibility {

// Installs the program's accessibility factory; calling it again does nothing.
void install();

} // namespace Accessibility
