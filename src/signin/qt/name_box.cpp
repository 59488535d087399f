/*
 * A line edit whose background is painted by hand from nameBoxBackground and the game clock; the
 * timer only triggers repaints once per flash period. darken resets the shared start time, so the
 * colours restart from dark, and restarting the timer there keeps repaints in step with the new
 * start. Every key is signalled before the edit sees it, and Enter never reaches the line edit.
 */
#include "signin/qt/name_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "kit/qt/game_clock.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "signin/name_box.h"
#include "signin/qt/sign_in_control_names.h"

namespace rollwell {

NameBox::NameBox(QWidget* parent) : QLineEdit(parent), flashTimer_(new QTimer(this)) {
    setObjectName(gameName(signInNames::nameBox));
    setAccessibleName(QStringLiteral("Your name"));
    setMaxLength(static_cast<int>(nameBoxLimit));
    setAlignment(Qt::AlignCenter);
    setFont(tableFont(12, QFont::Bold));
    setFrame(false);
    // The background is painted from the clock, under a see-through base.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
    flashTimer_->setObjectName(gameName(signInNames::flashTimer));
    flashTimer_->setInterval(nameFlashMilliseconds);
    // A precise timer keeps each repaint close to the one-second boundary where the colour
    // changes.
    flashTimer_->setTimerType(Qt::PreciseTimer);
    connect(flashTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void NameBox::setFlashing(bool flashing) {
    // Asking for the current state again returns here, so a running flash keeps its start time.
    if (flashing == flashing_) return;
    flashing_ = flashing;
    if (flashing_) {
        darken();
        flashTimer_->start();
    } else {
        flashTimer_->stop();
        update();
    }
}

void NameBox::darken() {
    flashStartedAt_ = GameClock::now();
    if (flashing_) flashTimer_->start();
    update();
}

Rgb NameBox::background() const { return nameBoxBackground(flashing_, GameClock::now() - flashStartedAt_); }

void NameBox::keyPressEvent(QKeyEvent* event) {
    emit keyPressed();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameBox::paintEvent(QPaintEvent* event) {
    {
        // The painter lives in its own scope so it is finished before the base class paints the
        // text over the fill.
        QPainter painter(this);
        painter.fillRect(rect(), shown(background()));
    }
    QLineEdit::paintEvent(event);
}

}  // namespace rollwell
