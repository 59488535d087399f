#include "kit/qt/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

namespace rollwell {

void paintFocusFrame(QPainter& painter, const QRect& area) {
    painter.save();
    // Black and white dashes read on every face colour of the table.
    const QRect frame = area.adjusted(2, 2, -3, -3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

bool isPressKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
}

}  // namespace rollwell
