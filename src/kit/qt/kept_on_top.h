#pragma once

#include <QEvent>
#include <QRect>
#include <vector>

class QWidget;

namespace rollwell {

// A question the player must answer stays in sight: the characters' figures
// and balloons, which raise themselves as they move and speak, stay under it.
void keepOnTop(QWidget& widget);
// Raises the visible children of `parent` kept on top over their siblings.
void raiseKeptOnTop(QWidget& parent);
// Where the visible children of `parent` kept on top stand.
std::vector<QRect> keptOnTopPlaces(const QWidget& parent);
// Sent to the siblings of a widget kept on top when it shows, so that what
// must keep clear of it (the words that explain a question) can move.
QEvent::Type keptOnTopShownEvent();

}  // namespace rollwell
