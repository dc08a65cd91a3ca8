#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's own small windows open: centred on the window they belong to, and whole
// on the screen even when that window has been dragged partly off it.
namespace Placement {

// The top left corner of a window of `size` (its frame included) centred on `owner`, moved as
// little as it takes to lie inside `screen`.
QPoint centred(const QRect &owner, QSize size, const QRect &screen);

// Puts a window that is about to show centred on its owner's window, from the places the
// program itself gave the windows: the system's idea of a window just shown may still be its
// corner of the screen. Its size must be final.
void centreOnOwner(QWidget *window);

} // namespace Placement
