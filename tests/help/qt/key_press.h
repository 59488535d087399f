#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rollwell::testing {

// A key pressed and let go on a widget, as the keyboard gives it.
inline void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &up);
}

}  // namespace rollwell::testing
