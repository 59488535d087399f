#pragma once

namespace rollwell {

// Lets screen readers see the table's own labels and shape buttons as text
// and buttons named by what they show. Safe to call more than once; the
// widgets call it themselves as the first of them is made.
void installAccessibleControls();

}  // namespace rollwell
