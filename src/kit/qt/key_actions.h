#pragma once

#include <Qt>
#include <initializer_list>

class QAction;
class QWidget;

namespace rollwell {

// A key of the table as an action of the control it presses, or of the
// panel it works on: added to `owner`, it is pressed while the owner is in
// sight and usable in the active window, wherever the keyboard is, unless
// the focused control keeps the key. Shift held makes no difference; a held
// key presses it once. Adding the action to more widgets keeps it working
// while any of them is in sight.
QAction* addKeyAction(QWidget& owner, std::initializer_list<Qt::Key> keys);

// Two actions on the same key that both could be pressed would cancel each
// other out: while `over` shows, `action` stands back and the key is left to
// the actions of `over`.
void standBackWhileShown(QAction& action, QWidget& over);

}  // namespace rollwell
