/*
 * Checks that setAlwaysOnTop sets or clears the window's stay-on-top flag without moving,
 * resizing, showing or hiding the window.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "kit/qt/always_on_top.h"

namespace rollwell {
namespace {

TEST(AlwaysOnTop, TheWindowChangesLayerWhereItStands) {
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    // Setting true twice checks that repeating the same setting changes nothing. False then clears
    // the flag, again in place.
    for (bool onTop : {true, true, false}) {
        setAlwaysOnTop(window, onTop);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.geometry(), QRect(100, 120, 300, 200));
    }
}

TEST(AlwaysOnTop, AHiddenWindowStaysHidden) {
    QWidget window;
    setAlwaysOnTop(window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace rollwell
