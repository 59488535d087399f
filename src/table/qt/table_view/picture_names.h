#pragma once

#include <QString>

#include "engine/table_layout.h"

namespace rollwell {

// The four sets of dice faces, each in blue and in red.
enum class DiceFaceSet { big, rolling, small, medium };

QString diceFacePicture(DiceFaceSet set, bool redDice, int face);
// The picture a chip of this kind shows for the seat (index; the files are
// named by the seat's number); empty for no kind.
QString chipPicture(int seat, ChipKind kind);
// A win or loss pile made of the seat's own chips.
QString chipPilePicture(int seat);

inline const QString puckOffPicture = QStringLiteral("puck_off.png");
inline const QString puckOnPicture = QStringLiteral("puck_on.png");

}  // namespace rollwell
