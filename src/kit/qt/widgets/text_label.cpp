#include "kit/qt/widgets/text_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {
constexpr int padding = 2;
const QColor edgeGrey(112, 104, 96);
}  // namespace

TextLabel::TextLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFont(tableFont(12));
}

void TextLabel::setText(const QString& text) {
    text_ = text;
    update();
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
    if (key)
        paintFace(painter, rect(), background_);
    else if (background_.isValid())
        painter.fillRect(rect(), background_);
    paintBevel(painter, rect(), key ? background_ : edgeGrey, edge_, 1);
    painter.setPen(isEnabled() ? textColour_ : QColor(128, 128, 128));
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    painter.drawText(rect().adjusted(padding, padding, -padding, -padding), flags, text_);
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
    emit pointerEntered();
}

}  // namespace rollwell
