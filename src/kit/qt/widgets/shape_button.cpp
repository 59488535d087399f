/*
 * Paints and drives a shape button. outlinePath gives the circle or rounded rectangle, shading
 * fills it with a radial light, and paintEvent adds a half rim, a dark outline and the caption.
 * The pressed or raised look comes only from pressedLook_, never from the mouse. Mouse presses and
 * releases, and Enter or Space, end in clicked, while the pointer signals fire only on entry and
 * exit.
 */
#include "kit/qt/widgets/shape_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "kit/qt/widgets/accessible_controls.h"
#include "kit/qt/widgets/focus_frame.h"
#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {

QPainterPath outlinePath(ShapeButton::Outline outline, const QRectF& box) {
    QPainterPath path;
    if (outline == ShapeButton::Outline::circle)
        path.addEllipse(box);
    else
        path.addRoundedRect(box, box.height() / 3.5, box.height() / 3.5);
    return path;
}

// Lit from the top left when raised; a pressed shape sits in its own shadow.
QBrush shading(const QColor& fill, const QRectF& box, bool pressed) {
    // When raised, the light's centre sits a third across and a quarter down from the top left;
    // when pressed, it sits at the bottom right. In both cases the light reaches as far as the
    // box's longer side.
    QRadialGradient light(pressed ? box.bottomRight() : box.topLeft() + QPointF(box.width() / 3, box.height() / 4),
                          qMax(box.width(), box.height()));
    light.setColorAt(0.0, pressed ? fill.darker(110) : fill.lighter(130));
    light.setColorAt(0.6, pressed ? fill.darker(135) : fill);
    light.setColorAt(1.0, fill.darker(pressed ? 160 : 135));
    return light;
}

}  // namespace

ShapeButton::ShapeButton(const QString& name, Outline outline, QWidget* parent) : QWidget(parent), outline_(outline) {
    setObjectName(name);
    setFont(tableFont(12, QFont::Bold));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    installAccessibleControls();
}

void ShapeButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ShapeButton::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

void ShapeButton::setPressedLook(bool pressed) {
    pressedLook_ = pressed;
    update();
}

void ShapeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath path = outlinePath(outline_, box);
    painter.fillPath(path, shading(fill_, box, pressedLook_));

    // A highlight rim on the lit side and a dark rim around.
    const QPainterPath rim = outlinePath(outline_, box.adjusted(1, 1, -1, -1));
    painter.save();
    // The rim is stroked only on the top half when raised and only on the bottom half when
    // pressed, the side the light falls on.
    painter.setClipRect(pressedLook_ ? QRectF(box.left(), box.center().y(), box.width(), box.height() / 2)
                                     : QRectF(box.left(), box.top(), box.width(), box.height() / 2));
    painter.strokePath(rim, QPen(fill_.lighter(165), 1.2));
    painter.restore();
    painter.strokePath(path, QPen(fill_.darker(300), 1.0));

    painter.setPen(QColor(40, 16, 16));
    const QPoint sink = pressedLook_ ? QPoint(1, 1) : QPoint(0, 0);
    painter.drawText(rect().translated(sink), Qt::AlignCenter, caption_);
    if (hasFocus()) paintFocusFrame(painter, rect());
}

void ShapeButton::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; any other press disarms it.
    mouseDown_ = event->button() == Qt::LeftButton;
}

void ShapeButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click needs both the press and the release on the shape. released fires for every left
    // release, whether or not it makes a click, and always before clicked.
    const bool click = mouseDown_ && rect().contains(event->position().toPoint());
    mouseDown_ = false;
    emit released();
    if (click) emit clicked();
}

void ShapeButton::enterEvent(QEnterEvent*) {
    emit pointerEntered();
}

void ShapeButton::leaveEvent(QEvent*) {
    emit pointerLeft();
}

void ShapeButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored so a held key clicks only once. Keys give no pressed look and no
    // released signal.
    if (isPressKey(*event) && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShapeButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ShapeButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace rollwell
