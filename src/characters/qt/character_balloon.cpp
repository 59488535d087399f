#include "characters/qt/character_balloon.h"

#include "kit/qt/kept_on_top.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {

constexpr int widestText = 200;
constexpr int padding = 7;
constexpr int tailLength = 16;
constexpr int gapOverHead = 2;

const QColor paper(255, 255, 238);
const QColor outline(60, 60, 60);
const QColor ink(20, 20, 30);

}  // namespace

CharacterBalloon::CharacterBalloon(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(kind == Kind::words ? QStringLiteral("wordBalloon") : QStringLiteral("thoughtBalloon"));
    setFont(tableFont(12));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::hide();
}

void CharacterBalloon::present(const QString& text, QPoint headTop, int shownLength) {
    // Screen readers hear the whole sentence once, as it starts to show.
    if (text != text_) setAccessibleName(text);
    text_ = text;
    shownLength_ = qBound(0, shownLength, static_cast<int>(text.size()));
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, widestText, 1000), Qt::TextWordWrap, text);
    const QSize body(qMax(words.width(), 40) + 2 * padding, words.height() + 2 * padding);
    const QRect room = parentWidget() ? parentWidget()->rect() : QRect(QPoint(), body * 4);
    // Over the head when there is room, else under the figure's chin.
    tailBelow_ = headTop.y() - gapOverHead - tailLength - body.height() >= room.top();
    const int top = tailBelow_ ? headTop.y() - gapOverHead - tailLength - body.height() : headTop.y() + 40;
    const int left = qBound(room.left(), headTop.x() - body.width() / 3, room.right() - body.width());
    setGeometry(left, top, body.width(), body.height() + tailLength);
    tailX_ = qBound(12, headTop.x() - left, body.width() - 12);
    raise();
    if (parentWidget()) raiseKeptOnTop(*parentWidget());
    QWidget::show();
    update();
}

void CharacterBalloon::setShownLength(int length) {
    length = qBound(0, length, static_cast<int>(text_.size()));
    if (length == shownLength_) return;
    shownLength_ = length;
    update();
}

QRect CharacterBalloon::textRect() const {
    const int bodyTop = tailBelow_ ? 0 : tailLength;
    return QRect(padding, bodyTop + padding, width() - 2 * padding, height() - tailLength - 2 * padding);
}

void CharacterBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(textRect()).adjusted(-padding + 1, -padding + 1, padding - 1, padding - 1);
    const double bodyEdge = tailBelow_ ? body.bottom() : body.top();
    const double tip = tailBelow_ ? height() - 1 : 1;
    QPainterPath shape;
    painter.setPen(QPen(outline, 1.3));
    painter.setBrush(paper);
    if (kind_ == Kind::words) {
        shape.addRoundedRect(body, 9, 9);
        QPainterPath tail;
        tail.moveTo(tailX_ - 6, bodyEdge + (tailBelow_ ? -2 : 2));
        tail.lineTo(tailX_ - 1, tip);
        tail.lineTo(tailX_ + 7, bodyEdge + (tailBelow_ ? -2 : 2));
        tail.closeSubpath();
        shape = shape.united(tail);
        painter.drawPath(shape);
    } else {
        shape.addRoundedRect(body, body.height() / 2.2, body.height() / 2.2);
        painter.drawPath(shape);
        // Bubbles rising from the head to the cloud.
        const double sign = tailBelow_ ? 1 : -1;
        for (int i = 0; i < 3; ++i) {
            const double radius = 4.5 - i * 1.3;
            painter.drawEllipse(QPointF(tailX_ - i * 2, bodyEdge + sign * (4 + i * 5)), radius, radius * 0.8);
        }
    }
    painter.setPen(ink);
    painter.drawText(textRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shownText());
}

}  // namespace rollwell
