#pragma once

#include <QKeyEvent>
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include "common/game_run.h"

namespace rollwell::testing {

// What the mouse does, sent straight to a widget. Like a real mouse it does
// nothing to a disabled widget; unlike one it also reaches a hidden widget,
// so tests check visibility themselves. A click, like a player's, is
// followed by what it set going, up to the next answer the game waits for.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline QPointF middleOf(const QWidget& widget) {
    return QRectF(widget.rect()).center();
}

inline void press(QWidget& widget, QPointF at) {
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
inline void release(QWidget& widget, QPointF at) {
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void click(QWidget& widget) {
    press(widget, middleOf(widget));
    release(widget, middleOf(widget));
    GameRun::settle();
}
inline void movePointer(QWidget& widget) {
    sendMouse(widget, QEvent::MouseMove, middleOf(widget), Qt::NoButton, Qt::NoButton);
}
inline void pointerEnters(QWidget& widget) {
    const QPointF at = middleOf(widget);
    QEnterEvent event(at, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}
// Each character as a key press on the widget, as typing it would.
inline void typeInto(QWidget& widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent event(QEvent::KeyPress, c.isLetter() ? Qt::Key_A : Qt::Key_Space, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &event);
    }
}
inline void pointerLeaves(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace rollwell::testing
