#pragma once

namespace rollwell {

// Qt's own controls on the table (sliders, scroll bars, lists, tick boxes and
// option buttons) get the same dotted frame the table's controls draw for
// themselves while they have the keyboard, so a player without a mouse sees
// where the keys go in every panel and window. Safe to call more than once.
void showFocusOnQtControls();

}  // namespace rollwell
