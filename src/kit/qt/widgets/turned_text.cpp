/*
 * TurnedText is a name-tag widget that paints its text centred on a dark rounded plate with a gold
 * outline. When upright, the painter is turned so the plate and text read from bottom to top.
 * setText sizes the widget to fit the text, swapping width and height for an upright tag.
 * addNameTag only picks the orientation from the seat; the tag stays blank until setText is
 * called.
 */
#include "kit/qt/widgets/turned_text.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {
constexpr int margin = 4;
}

// `name` becomes only the object name; nothing is shown until setText, and paintEvent draws
// nothing while the text is empty.
TurnedText::TurnedText(const QString& name, bool upright, QWidget* parent) : QWidget(parent), upright_(upright) {
    setObjectName(name);
    setFont(tableFont(11, QFont::Bold));
}

void TurnedText::setText(const QString& text) {
    text_ = text;
    // The width gains a margin on both sides and the height gains one margin; for example, a 60x14
    // text gives 68x18, and an upright tag becomes 18x68.
    const QSize reading = fontMetrics().size(0, text_) + QSize(2 * margin, margin);
    resize(upright_ ? reading.transposed() : reading);
    update();
}

void TurnedText::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (upright_) {
        painter.translate(0, height());
        // Moving the origin to the bottom-left corner and turning it by -90 degrees makes x run
        // upward, so the plate's width is height().
        painter.rotate(-90);
    }
    // Insetting the plate by half a pixel puts the 1-pixel outline on pixel centres, so it stays
    // inside the widget.
    const QRectF plate(0.5, 0.5, (upright_ ? height() : width()) - 1.0, (upright_ ? width() : height()) - 1.0);
    QPainterPath path;
    path.addRoundedRect(plate, 4, 4);
    painter.fillPath(path, QColor(20, 12, 6, 210));
    painter.strokePath(path, QPen(QColor(214, 178, 92), 1.0));
    painter.setPen(QColor(255, 236, 180));
    painter.drawText(plate, Qt::AlignCenter, text_);
}

TurnedText* addNameTag(const QString& name, int seat, QWidget* table) {
    // Only seats 1 and 4 get upright tags; every other seat number gets a level one.
    const bool tableEnd = seat == 1 || seat == 4;
    return new TurnedText(name, tableEnd, table);
}

}  // namespace rollwell
