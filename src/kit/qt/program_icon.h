#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace rollwell {

// The program's icon, two dice, drawn here rather than read from a file so
// the windows that show it never lack it. The desktop's icon files are
// painted by the same code (tools/assets/icon).
void paintProgramIcon(QPainter& painter, qreal size);
QPixmap programIconPicture(int size);
QIcon programIcon();

}  // namespace rollwell
