#pragma once

class QWidget;

namespace rollwell {

// Puts a window into the always-on-top layer, or takes it out, where it
// stands and at its size.
void setAlwaysOnTop(QWidget& window, bool onTop);

}  // namespace rollwell
