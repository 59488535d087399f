// The table's keys as actions of their owners: pressed while the owner is in
// sight and usable, with Shift or without, once for a held key; of two
// owners of one key, the one shown over the other takes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "kit/qt/key_actions.h"

namespace rollwell {
namespace {

class KeyActions : public ::testing::Test {
protected:
    // The owner and the widget over it are children of this one window, so a key sent to the
    // window is a single press that either of them may take.
    QWidget window;
    QWidget owner{&window};
    QWidget over{&window};
    int ownerPresses = 0;
    int overPresses = 0;

    void SetUp() override {
        // Space and 2 both become the owner's key action, and each time that action triggers it
        // adds one to ownerPresses, which every case resets before it presses.
        QObject::connect(addKeyAction(owner, {Qt::Key_Space, Qt::Key_2}), &QAction::triggered,
                         [this] { ++ownerPresses; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Sends only the key-down to the window, with no release; held marks the press as an
    // auto-repeat, which the table expects to press nothing.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool held = false) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), held);
        QApplication::sendEvent(&window, &down);
    }
};

TEST_F(KeyActions, AKeyPressesItsOwnersActionWhileTheOwnerIsInSightAndUsable) {
    const struct {
        const char* moment;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool held;
        bool ownerShown;
        bool ownerEnabled;
        int presses;
    } cases[] = {
        {"pressed", Qt::Key_Space, Qt::NoModifier, false, true, true, 1},
        {"its other key", Qt::Key_2, Qt::NoModifier, false, true, true, 1},
        {"with Shift", Qt::Key_Space, Qt::ShiftModifier, false, true, true, 1},
        {"with Ctrl", Qt::Key_Space, Qt::ControlModifier, false, true, true, 0},
        {"held down", Qt::Key_Space, Qt::NoModifier, true, true, true, 0},
        {"owner hidden", Qt::Key_Space, Qt::NoModifier, false, false, true, 0},
        {"owner disabled", Qt::Key_Space, Qt::NoModifier, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        owner.setVisible(c.ownerShown);
        owner.setEnabled(c.ownerEnabled);
        ownerPresses = 0;
        press(c.key, c.modifiers, c.held);
        EXPECT_EQ(ownerPresses, c.presses);
    }
}

TEST_F(KeyActions, WhileTheWidgetItStandsBackForShowsTheKeyIsThatWidgetsOwn) {
    // This is taken to be the Space and 2 action that SetUp put on owner, and standBackWhileShown
    // then ties it to over.
    QAction& ownersSpace = *owner.actions().front();
    QObject::connect(addKeyAction(over, {Qt::Key_Space}), &QAction::triggered, [this] { ++overPresses; });
    standBackWhileShown(ownersSpace, over);
    // The order is shown, hidden, then shown again, so Space must pass back to over after owner
    // has had it, and not just change hands once each way.
    for (bool shown : {true, false, true}) {
        SCOPED_TRACE(shown ? "shown over" : "hidden");
        over.setVisible(shown);
        ownerPresses = overPresses = 0;
        press(Qt::Key_Space);
        EXPECT_EQ(overPresses, shown ? 1 : 0);
        EXPECT_EQ(ownerPresses, shown ? 0 : 1);
    }
}

}  // namespace
}  // namespace rollwell
