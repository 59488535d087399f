#pragma once

class QWidget;

namespace rollwell {

// A question the player must answer stays in sight: the characters' figures
// and balloons, which raise themselves as they move and speak, stay under it.
void keepOnTop(QWidget& widget);
// Raises the visible children of `parent` kept on top over their siblings.
void raiseKeptOnTop(QWidget& parent);

}  // namespace rollwell
