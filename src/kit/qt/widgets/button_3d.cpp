/*
 * Draws and drives the table's command button. The face colour is dimmed when the button is
 * disabled, lightened under the pointer and darkened while it is down or checked. That one colour
 * then shades the sheen, the bevel and the engraved caption, so setFaceColour changes all three.
 * captionFont shrinks the font until the wrapped caption fits captionFace, and paintEvent writes
 * the caption in it, shifted a pixel when sunk.
 */
#include "kit/qt/widgets/button_3d.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "kit/qt/widgets/bevel.h"
#include "kit/qt/widgets/focus_frame.h"
#include "kit/qt/widgets/table_font.h"

namespace rollwell {

Button3D::Button3D(const QString& name, const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setText(caption);
    setFont(tableFont(12, QFont::Bold));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void Button3D::setFaceColour(const QColor& colour) {
    face_ = colour;
    update();
}

void Button3D::setTextColour(const QColor& colour) {
    textColour_ = colour;
    update();
}

QSize Button3D::sizeHint() const {
    // This is the text's one-line size plus 16 by 10 pixels, room for the border, the bevel and
    // the caption margins.
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(16, 10);
}

QFont Button3D::captionFont() const {
    constexpr int smallestPixels = 8;
    QFont caption = font();
    const QRect face = captionFace();
    // The font shrinks a pixel at a time and stops at 8 pixels even if the text still overflows. A
    // font set in points has a pixelSize of -1, so it comes back unchanged.
    while (caption.pixelSize() > smallestPixels) {
        const QRect needed = QFontMetrics(caption).boundingRect(face, captionFlags, text());
        if (needed.width() <= face.width() && needed.height() <= face.height()) break;
        caption.setPixelSize(caption.pixelSize() - 1);
    }
    return caption;
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunk = isDown() || isChecked();
    // A disabled button keeps its hue and value but only a third of its saturation, so it greys
    // out in its own colour.
    QColor face = isEnabled() ? face_ : QColor::fromHsv(face_.hsvHue(), face_.hsvSaturation() / 3, face_.value());
    if (hovered_ && isEnabled() && !sunk) face = face.lighter(112);
    if (sunk) face = face.darker(112);

    paintFace(painter, rect(), face);
    painter.setPen(QColor(20, 10, 4));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    paintBevel(painter, rect().adjusted(1, 1, -1, -1), face, sunk ? BevelLook::sunken : BevelLook::raised, 2);

    const QRect caption = captionFace().translated(sunk ? QPoint(1, 1) : QPoint(0, 0));
    painter.setFont(captionFont());
    if (isEnabled()) {
        // An engraved caption: a light line under the letters.
        painter.setPen(face.lighter(150));
        painter.drawText(caption.translated(0, 1), captionFlags, text());
        painter.setPen(textColour_);
    } else {
        painter.setPen(face.darker(150));
    }
    painter.drawText(caption, captionFlags, text());
    if (hasFocus()) paintFocusFrame(painter, rect());
}

void Button3D::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void Button3D::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void Button3D::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Space is the button's own; Enter presses it too, as players expect of a dialog's OK.
void Button3D::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored so that holding Enter clicks only once. A disabled button still
    // swallows the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (isEnabled()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace rollwell
