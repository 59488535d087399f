/*
 * Paints a mouse-transparent text sign at its fixed place on the table, hidden until shown.
 * setText stores the words, and paintEvent centres them in a bold condensed font with extra letter
 * spacing in the felt's print colour.
 */
#include "table/qt/panels/felt_sign.h"

#include <QPainter>

#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "table/qt/panels/table_places.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {
// The felt's own print colour.
const QColor print(252, 248, 236);
}  // namespace

FeltSign::FeltSign(QWidget* parent) : QWidget(parent) {
    setObjectName(gameName(tableNames::feltSign));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(tablePlaces::feltSignPlace);
    hide();
}

void FeltSign::setText(const QString& text) {
    // Equal text returns early, so repeated calls cause no repaint.
    if (text == text_) return;
    text_ = text;
    update();
}

void FeltSign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = tableFont(10, QFont::Bold, QFont::Condensed);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(font);
    painter.setPen(print);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace rollwell
