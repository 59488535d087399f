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
// Sent to the siblings of a widget kept on top when it shows, so that what
// must keep clear of it (the words that explain a question) can move.
QEvent::Type keptOnTopShownEvent();

// A panel the player works in (the bet panels, the options): the characters'
// balloons keep clear of it as of a question, and step aside when it shows,
// but it is not raised over them.
void keepClearOfBalloons(QWidget& widget);
// Where the visible widgets within `parent` that balloons keep clear of (those
// kept on top among them) stand, in `parent`'s coordinates.
std::vector<QRect> placesBalloonsKeepClearOf(const QWidget& parent);

}  // namespace rollwell
