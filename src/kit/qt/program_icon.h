#pragma once

#include <QIcon>
#include <QPixmap>

namespace rollwell {

// The program's icon, two dice, drawn here rather than read from a file so
// the windows that show it never lack it.
QPixmap programIconPicture(int size);
QIcon programIcon();

}  // namespace rollwell
