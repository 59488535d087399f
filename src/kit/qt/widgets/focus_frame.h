#pragma once

#include <QRect>

class QKeyEvent;
class QPainter;

namespace rollwell {

// The dotted frame every table control draws inside its edge while it has
// the keyboard focus, so a player without a mouse sees where keys go.
void paintFocusFrame(QPainter& painter, const QRect& area);

// Enter, the keypad's Enter or Space: the keys that press a focused control.
bool isPressKey(const QKeyEvent& event);

}  // namespace rollwell
