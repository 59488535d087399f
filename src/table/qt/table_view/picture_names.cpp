/*
 * Turns dice sets, chip kinds and seat indexes into the file names the picture shelf loads.
 */
#include "table/qt/table_view/picture_names.h"

namespace rollwell {

QString diceFacePicture(DiceFaceSet set, bool redDice, int face) {
    // Indexed by the enum's value, so this order must match DiceFaceSet's. Example: rolling, red,
    // face 4 gives dice_rolling_red_4.png.
    static const char* const setNames[] = {"big", "rolling", "small", "medium"};
    return QStringLiteral("dice_%1_%2_%3.png")
        .arg(QLatin1String(setNames[static_cast<int>(set)]), redDice ? QStringLiteral("red") : QStringLiteral("blue"))
        .arg(face);
}

QString chipPicture(int seat, ChipKind kind) {
    switch (kind) {
    case ChipKind::placeMarker: return QStringLiteral("place_marker.png");
    case ChipKind::buyMarker: return QStringLiteral("buy_marker.png");
    case ChipKind::seatChip: return QStringLiteral("chip_seat_%1.png").arg(seatNumber(seat));
    case ChipKind::oddsChip: return QStringLiteral("odds_chip.png");
    case ChipKind::layMarker: return QStringLiteral("lay_marker.png");
    // No kind gives an empty name, which the shelf turns into a null picture.
    case ChipKind::none: break;
    }
    return {};
}

QString chipPilePicture(int seat) { return QStringLiteral("chip_pile_seat_%1.png").arg(seatNumber(seat)); }

}  // namespace rollwell
