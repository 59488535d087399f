// The table's own controls from the keyboard and to a screen reader: which
// of them take the focus, what presses them, the frame that shows the focus,
// and the names, roles and presses a screen reader is given.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <QScrollBar>

#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/focus_ring.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {
namespace {

// Whether the control took the key.
bool pressKey(QWidget& widget, int key) {
    // Sends a full press and release, but reads the answer from the key-down alone, which stays
    // accepted only when the control's handler keeps it.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &up);
    return down.isAccepted();
}

// Counts a control's clicks.
template <class Control>
struct Clicks {
    // Counts only from construction on, so each test makes its counters before it presses
    // anything.
    explicit Clicks(Control& control) { QObject::connect(&control, &Control::clicked, [this] { ++count; }); }
    int count = 0;
};

class KeyboardControls : public ::testing::Test {
protected:
    QWidget panel;
    TextLabel row{QStringLiteral("fxl_row"), &panel};
    TextLabel figure{QStringLiteral("fxl_figure"), &panel};
    Button3D button{QStringLiteral("ssc_button"), QStringLiteral("Roll Dice"), &panel};
    ShapeButton seat{QStringLiteral("fxs_seat"), ShapeButton::Outline::circle, &panel};

    void SetUp() override {
        // Only the row is listened to: that makes it a button.
        QObject::connect(&row, &TextLabel::clicked, &panel, [] {});
        row.setText(QStringLiteral("Field Bet"));
        figure.setText(QStringLiteral("$ 5.00"));
        seat.setCaption(QStringLiteral("3"));
        // Each control gets an 80 by 24 area, so the grabbed images and the presses have something
        // to land on.
        for (QWidget* w : std::initializer_list<QWidget*>{&row, &figure, &button, &seat}) w->resize(80, 24);
        panel.show();
    }
};

// A figure answers no clicks, so it stays out of the tab order. For the button only its tab-focus
// bit is checked, not its whole policy.
TEST_F(KeyboardControls, OnlyControlsThatAnswerClicksJoinTheTabOrder) {
    EXPECT_EQ(row.focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(figure.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(seat.focusPolicy(), Qt::TabFocus);
    EXPECT_NE(button.focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(KeyboardControls, EnterAndSpacePressEachKindOfControl) {
    Clicks rowClicks(row);
    Clicks buttonClicks(button);
    Clicks seatClicks(seat);
    // Return, Enter and Space each press each control once, so every counter ends at 3.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        for (QWidget* w : std::initializer_list<QWidget*>{&row, &button, &seat}) pressKey(*w, key);
        // A figure is no button: the key goes on to its panel.
        EXPECT_FALSE(pressKey(figure, key));
    }
    EXPECT_EQ(rowClicks.count, 3);
    EXPECT_EQ(buttonClicks.count, 3);
    EXPECT_EQ(seatClicks.count, 3);
}

TEST_F(KeyboardControls, OtherKeysPressNothing) {
    Clicks rowClicks(row);
    Clicks seatClicks(seat);
    for (int key : {Qt::Key_A, Qt::Key_Down, Qt::Key_Escape, Qt::Key_1}) {
        pressKey(row, key);
        pressKey(seat, key);
    }
    EXPECT_EQ(rowClicks.count + seatClicks.count, 0);
}

TEST_F(KeyboardControls, ADisabledButtonIgnoresEnter) {
    Clicks clicks(button);
    button.setEnabled(false);
    pressKey(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(KeyboardControls, TheFocusedControlDrawsAFrame) {
    QApplication::setActiveWindow(&panel);
    for (QWidget* w : std::initializer_list<QWidget*>{&row, &button, &seat}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Focus goes back to the panel first, so the image taken before is of the control without
        // focus, even after the control before it in the loop had the focus.
        panel.setFocus();
        const QImage without = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        // Any change in pixels counts as the frame, so the test holds whatever colour or shape the
        // frame takes.
        EXPECT_NE(w->grab().toImage(), without);
    }
}

// Gives an empty string when a widget has no accessible interface, so the callers compare text
// instead of using a null pointer.
QString accessibleText(QWidget& widget, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face == nullptr ? QString() : face->text(what);
}

TEST_F(KeyboardControls, AScreenReaderHearsWhatEachControlShowsAndWhatItIs) {
    struct Case {
        QWidget* widget;
        QString name;
        QAccessible::Role role;
    };
    // Each name is the text the control shows; only the figure, which answers no clicks, reads as
    // static text.
    for (const Case& c : {Case{&row, "Field Bet", QAccessible::Button}, Case{&figure, "$ 5.00", QAccessible::StaticText},
                          Case{&button, "Roll Dice", QAccessible::Button}, Case{&seat, "3", QAccessible::Button}}) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->role(), c.role);
    }
    // The clickable row and seat carry some description even though none was set here.
    EXPECT_FALSE(accessibleText(row, QAccessible::Description).isEmpty());
    EXPECT_FALSE(accessibleText(seat, QAccessible::Description).isEmpty());
}

// A name set on the seat replaces its caption, while a name set on a figure leads its shown text
// after a colon; when the figure shows only blanks, the name stands alone.
TEST_F(KeyboardControls, ANameTheGameGivesLeadsOrReplacesTheShownText) {
    seat.setAccessibleName(QStringLiteral("Seat 3"));
    figure.setAccessibleName(QStringLiteral("Field Bet"));
    row.setAccessibleDescription(QStringLiteral("Opens the field bet"));
    EXPECT_EQ(accessibleText(seat, QAccessible::Name), "Seat 3");
    EXPECT_EQ(accessibleText(figure, QAccessible::Name), "Field Bet: $ 5.00");
    figure.setText(QStringLiteral("   "));
    EXPECT_EQ(accessibleText(figure, QAccessible::Name), "Field Bet");
    EXPECT_EQ(accessibleText(row, QAccessible::Description), "Opens the field bet");
}

TEST_F(KeyboardControls, APressFromTheScreenReaderClicks) {
    Clicks rowClicks(row);
    Clicks seatClicks(seat);
    for (QWidget* w : std::initializer_list<QWidget*>{&row, &seat}) {
        // The row and the seat must each give an action interface whose press clicks them exactly
        // once.
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(w)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(rowClicks.count, 1);
    EXPECT_EQ(seatClicks.count, 1);
}


// Qt's own controls draw no frame of ours: the ring lies round the one with
// the keyboard, follows it as it moves and goes when a table control or
// nothing has the keyboard.
TEST(FocusRing, FramesQtControlsWithTheKeyboardOnly) {
    // The scroll bar is a plain Qt control, given strong focus so it can take the keyboard; the
    // Button3D is a table control that the ring must leave alone.
    QWidget window;
    window.resize(300, 200);
    auto* slider = new QScrollBar(Qt::Horizontal, &window);
    slider->setGeometry(20, 20, 100, 16);
    slider->setFocusPolicy(Qt::StrongFocus);
    auto* button = new Button3D(QStringLiteral("ssc_own"), QStringLiteral("Own"), &window);
    button->setGeometry(20, 60, 80, 24);
    // Turned on before the window shows. The ring is then looked up as a child of the window named
    // focusRing.
    showFocusOnQtControls();
    window.show();
    QApplication::setActiveWindow(&window);
    // Counts the ring only while it is visible, so a hidden ring reads as none.
    const auto ring = [&window]() -> QWidget* {
        QWidget* found = window.findChild<QWidget*>(QStringLiteral("focusRing"));
        return found != nullptr && found->isVisible() ? found : nullptr;
    };

    slider->setFocus(Qt::TabFocusReason);
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->geometry().contains(slider->geometry()));
    slider->move(40, 100);
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->geometry().contains(slider->geometry()));
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring(), nullptr);
    // Focus goes back to the slider before it is hidden, so the ring's going follows from the hide
    // and not from the Button3D's earlier focus.
    slider->setFocus(Qt::TabFocusReason);
    slider->hide();
    EXPECT_EQ(ring(), nullptr);
}

}  // namespace
}  // namespace rollwell
