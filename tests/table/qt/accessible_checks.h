#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace rollwell::testing {

// Every control the keyboard reaches in `window` as it is now: a name and a
// description a screen reader can read.
inline void expectNamedAndDescribed(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window) continue;
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Description).trimmed().isEmpty()) << widget->objectName().toStdString();
    }
}

}  // namespace rollwell::testing
