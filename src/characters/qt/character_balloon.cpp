/*
 * Draws one balloon above or below a character's head. present sets the text, the head point and
 * how much text is shown. place then sizes the balloon for the whole text, wrapped at 200 px, and
 * picks where it stands. setShownLength reveals more of the same text without resizing, so a word
 * balloon fills in as speech goes on. When the stage reports a kept-on-top widget shown, a visible
 * balloon places itself again to step clear of it.
 */
#include "characters/qt/character_balloon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "kit/qt/kept_on_top.h"
#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {

constexpr int widestText = 200;
constexpr int padding = 7;
// Height reserved above or below the body for the tail, so the widget is the body's height plus
// 16.
constexpr int tailLength = 16;
constexpr int gapOverHead = 2;
constexpr int gap = 4;

const QColor paper(255, 255, 238);
const QColor outline(60, 60, 60);
const QColor ink(20, 20, 30);

// How much of `place` the questions and panels cover.
qint64 coveredArea(const QRect& place, const std::vector<QRect>& kept) {
    // Sums the overlap with each rectangle separately, so an area shared by two rectangles counts
    // twice.
    qint64 area = 0;
    for (const QRect& k : kept) {
        const QRect both = k.intersected(place);
        if (!both.isEmpty()) area += qint64(both.width()) * both.height();
    }
    return area;
}

// Where the balloon covers least of the questions and the panels the player
// works in (a question and the words that explain it must both be read):
// over the head, else under the chin, first where it would stand, else moved
// aside just clear of one of them, as long as the tail still reaches the head.
struct BalloonPlace {
    QRect rect;
    bool tailBelow;
};
// For each first place, tries its own left edge and the spots 4 px to the left and right of every
// kept rectangle. A spot is dropped if it leaves the room or puts the head within 12 px of either
// balloon edge. The least covered spot wins, with ties going to the smallest shift. A fully clear
// result stops the search, so under the chin is tried only when over the head cannot be cleared,
// and it must then cover strictly less. If no spot is allowed, the first place is returned
// unchanged.
BalloonPlace clearPlace(const std::vector<BalloonPlace>& firsts, int headX, const QRect& room,
                        const std::vector<QRect>& kept) {
    BalloonPlace best = firsts.front();
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    int shortestShift = std::numeric_limits<int>::max();
    for (const BalloonPlace& first : firsts) {
        std::vector<int> lefts{first.rect.left()};
        for (const QRect& k : kept) {
            // For a balloon 120 px wide and a rectangle spanning x 300 to 499, the two spots are
            // left = 176 and left = 504.
            lefts.push_back(k.left() - gap - first.rect.width());
            lefts.push_back(k.right() + 1 + gap);
        }
        for (const int left : lefts) {
            const QRect place(left, first.rect.top(), first.rect.width(), first.rect.height());
            const int tail = headX - left;
            if (!room.contains(place) || tail < 12 || tail > place.width() - 12) continue;
            const qint64 covered = coveredArea(place, kept);
            const int shift = std::abs(left - first.rect.left());
            if (covered < leastCovered || (covered == leastCovered && shift < shortestShift)) {
                best = {place, first.tailBelow};
                leastCovered = covered;
                shortestShift = shift;
            }
        }
        if (leastCovered == 0) break;
    }
    return best;
}

}  // namespace

CharacterBalloon::CharacterBalloon(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(kind == Kind::words ? QStringLiteral("wordBalloon") : QStringLiteral("thoughtBalloon"));
    setFont(tableFont(12));
    // Clicks pass through the balloon to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::hide();
}

void CharacterBalloon::present(const QString& text, QPoint headTop, int shownLength) {
    // Screen readers hear the whole sentence once, as it starts to show.
    if (text != text_) setAccessibleName(text);
    text_ = text;
    headTop_ = headTop;
    shownLength_ = qBound(0, shownLength, static_cast<int>(text.size()));
    place();
    raise();
    if (parentWidget()) raiseKeptOnTop(*parentWidget());
    QWidget::show();
    update();
}

void CharacterBalloon::place() {
    // The balloon is measured against the whole text, so it keeps its size while it fills in. Text
    // of 150 by 36 px gives a body of 164 by 50 and a widget of 164 by 66. The body starts a third
    // of its width left of the head and is kept inside the room.
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, widestText, 1000), Qt::TextWordWrap, text_);
    const QSize body(qMax(words.width(), 40) + 2 * padding, words.height() + 2 * padding);
    const QRect room = parentWidget() ? parentWidget()->rect() : QRect(QPoint(), body * 4);
    const int left = qBound(room.left(), headTop_.x() - body.width() / 3, room.right() - body.width());
    const QSize size(body.width(), body.height() + tailLength);
    const BalloonPlace overHead{QRect(QPoint(left, headTop_.y() - gapOverHead - tailLength - body.height()), size), true};
    const BalloonPlace underChin{QRect(QPoint(left, headTop_.y() + 40), size), false};
    std::vector<BalloonPlace> firsts;
    // Over the head is tried only if it clears the room's top; under the chin, 40 px below the
    // head point, is always tried. Without a parent, the room is a box four times the body's size
    // at the origin.
    if (overHead.rect.top() >= room.top()) firsts.push_back(overHead);
    firsts.push_back(underChin);
    const BalloonPlace chosen = clearPlace(firsts, headTop_.x(), room,
                                           parentWidget() ? placesBalloonsKeepClearOf(*parentWidget())
                                                          : std::vector<QRect>{});
    tailBelow_ = chosen.tailBelow;
    setGeometry(chosen.rect);
    // The tail is kept 12 px in from either edge, the same limit clearPlace used.
    tailX_ = qBound(12, headTop_.x() - chosen.rect.left(), body.width() - 12);
}

// A question or a panel shown after the words began: the balloon steps aside.
bool CharacterBalloon::event(QEvent* event) {
    // The event is consumed even when the balloon is hidden; a hidden balloon is placed again when
    // it is next presented.
    if (event->type() == keptOnTopShownEvent()) {
        if (isVisible()) {
            place();
            update();
        }
        return true;
    }
    return QWidget::event(event);
}

void CharacterBalloon::setShownLength(int length) {
    length = qBound(0, length, static_cast<int>(text_.size()));
    if (length == shownLength_) return;
    shownLength_ = length;
    update();
}

QRect CharacterBalloon::textRect() const {
    // When the tail is above (the under-chin place), the body and text start 16 px down.
    const int bodyTop = tailBelow_ ? 0 : tailLength;
    return QRect(padding, bodyTop + padding, width() - 2 * padding, height() - tailLength - 2 * padding);
}

void CharacterBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The body reaches 1 px inside the widget so the 1.3 px outline is not clipped. The tail's
    // base sits 2 px inside the body and is united with it, so no outline crosses where they meet.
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
