/*
 * Paints a seat's running result as a line chart. showResults stores the series and the roll to
 * mark, then schedules a repaint. paintEvent scales every total between the lowest and highest
 * values, labels those two, draws a dashed even line at $0, a vertical marker at the shown roll,
 * the result line, and filled red dots on seven-outs.
 */
#include "history/qt/bankroll_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"

namespace rollwell {

namespace {

const QColor chartFace(16, 36, 24);
const QColor gridColour(70, 100, 80);
const QColor lineColour(255, 214, 92);
const QColor sevenOutColour(230, 40, 40);
const QColor shownRollColour(120, 200, 255);
const QColor labelColour(238, 226, 200);
// Left strip kept free for the dollar labels of the highest and lowest totals.
constexpr int labelWidth = 62;
constexpr int margin = 6;

QString dollars(Money amount) { return shown("$" + amount.plainText()); }

}  // namespace

BankrollChart::BankrollChart(QWidget* parent) : QWidget(parent) {
    setObjectName(gameName("bankrollChart"));
    setToolTip(QStringLiteral("Running result of the chosen player; red marks are seven-outs"));
}

void BankrollChart::showResults(std::vector<RunningResult> results, int shownRoll) {
    results_ = std::move(results);
    shownRoll_ = shownRoll;
    update();
}

void BankrollChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), chartFace);
    painter.setFont(tableFont(10, QFont::Bold));
    painter.setPen(labelColour);
    painter.drawText(QRect(margin, 2, width(), 14), Qt::AlignLeft, QStringLiteral("Running result"));
    if (results_.empty()) return;

    // The scale always holds $0, so the even line shows whether the seat is ahead.
    Money highest, lowest;
    for (const RunningResult& r : results_) {
        highest = std::max(highest, r.total);
        lowest = std::min(lowest, r.total);
    }
    // A flat series would make span zero and yOf would divide by it. Widening the scale by one
    // dollar keeps it finite: all totals at $0 give a $0 to $1 scale.
    if (highest == lowest) highest = lowest + Money::dollars(1);
    const QRectF plot(labelWidth, 18, width() - labelWidth - margin, height() - 24);
    const double span = (highest - lowest).toDouble();
    const auto yOf = [&](Money m) { return plot.bottom() - (m - lowest).toDouble() / span * plot.height(); };
    // With one result the step is zero and the only point sits at the left edge. With n results,
    // the points are plot.width()/(n-1) apart.
    const double step = results_.size() > 1 ? plot.width() / static_cast<double>(results_.size() - 1) : 0.0;
    const auto xOf = [&](std::size_t i) { return plot.left() + step * static_cast<double>(i); };

    painter.drawText(QRectF(0, plot.top() - 7, labelWidth - 4, 14), Qt::AlignRight | Qt::AlignVCenter, dollars(highest));
    painter.drawText(QRectF(0, plot.bottom() - 7, labelWidth - 4, 14), Qt::AlignRight | Qt::AlignVCenter, dollars(lowest));
    painter.setPen(QPen(gridColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), yOf(Money{})), QPointF(plot.right(), yOf(Money{})));
    // shownRoll_ counts from 1, and values outside 1 to the number of results draw no marker.
    if (shownRoll_ >= 1 && static_cast<std::size_t>(shownRoll_) <= results_.size()) {
        painter.setPen(QPen(shownRollColour, 1));
        const double x = xOf(static_cast<std::size_t>(shownRoll_ - 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    QPainterPath line;
    line.moveTo(xOf(0), yOf(results_.front().total));
    for (std::size_t i = 1; i < results_.size(); ++i) line.lineTo(xOf(i), yOf(results_[i].total));
    painter.setPen(QPen(lineColour, 2));
    painter.drawPath(line);
    // NoPen so the seven-out dots are filled without an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(sevenOutColour);
    for (std::size_t i = 0; i < results_.size(); ++i)
        if (results_[i].sevenOut) painter.drawEllipse(QPointF(xOf(i), yOf(results_[i].total)), 3.5, 3.5);
}

}  // namespace rollwell
