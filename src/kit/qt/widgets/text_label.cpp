#include "kit/qt/widgets/text_label.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "kit/qt/widgets/accessible_controls.h"
#include "kit/qt/widgets/focus_frame.h"

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {
constexpr int padding = 2;
const QColor edgeGrey(112, 104, 96);
}  // namespace

TextLabel::TextLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFont(tableFont(12));
    installAccessibleControls();
}

void TextLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
    // Screen readers hear a changed label: the results, the dealer's call, the amounts.
    if (QAccessible::isActive() && isVisible()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool TextLabel::isClickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked));
}

void TextLabel::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    update();
}

void TextLabel::setTextColour(const QColor& colour) {
    textColour_ = colour;
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void TextLabel::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

void TextLabel::setEdge(BevelLook look) {
    edge_ = look;
    update();
}

void TextLabel::fitToText() {
    resize(sizeHint());
}

QSize TextLabel::sizeHint() const {
    const QSize text = fontMetrics().size(0, text_);
    return text + QSize(2 * padding, 2 * padding);
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A raised label is a key of its own colour; an inset is shaded from the
    // panel around it, so it shows on a dark cell too.
    const bool key = edge_ == BevelLook::raised && background_.isValid();
    // A key that cannot be pressed is dimmed, as a disabled button is.
    const QColor face = isEnabled() || !key ? background_ : background_.darker(180);
    if (key)
        paintFace(painter, rect(), face);
    else if (background_.isValid())
        painter.fillRect(rect(), background_);
    paintBevel(painter, rect(), key ? face : edgeGrey, edge_, 1);
    painter.setPen(isEnabled() ? textColour_ : QColor(128, 128, 128));
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    painter.drawText(rect().adjusted(padding, padding, -padding, -padding), flags, text_);
    if (hasFocus()) paintFocusFrame(painter, rect());
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void TextLabel::enterEvent(QEnterEvent*) {
    point();
}

void TextLabel::point() {
    emit pointerEntered();
}

void TextLabel::keyPressEvent(QKeyEvent* event) {
    if (isClickable() && isPressKey(*event) && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TextLabel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TextLabel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Only labels that act as buttons join the Tab order; a mouse click leaves the focus where it was.
void TextLabel::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&TextLabel::clicked)) setFocusPolicy(Qt::TabFocus);
}

}  // namespace rollwell
