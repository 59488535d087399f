#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace rollwell::signInPlaces {

// The sign-in's places on the 1024 by 768 table.
inline constexpr int tableWidth = 1024;
inline constexpr int tableHeight = 768;

// The sign-in panel, centred and 13 pixels below the centre; the position
// panel and the previous-session panel take its place, the money-manager
// panel stands 46 pixels above it.
inline constexpr QSize panelSize{177, 163};
inline constexpr QPoint panelPlace{(tableWidth - panelSize.width()) / 2, (tableHeight - panelSize.height()) / 2 + 13};
inline constexpr QPoint moneyManagerPlace{panelPlace.x(), panelPlace.y() - 46};

// Inside the sign-in panel; "Remove From List" covers the heading while shown.
inline constexpr QRect heading{10, 4, 159, 22};
inline constexpr QRect removeName{6, 4, 165, 23};
inline constexpr QRect nameBox{8, 32, 107, 21};
inline constexpr QRect ok{120, 32, 51, 63};
inline constexpr QRect names{6, 58, 107, 95};
inline constexpr QRect clear{120, 98, 51, 55};

// Inside the position panel: "<< Back to Sign In" over the instructions' top.
inline constexpr QRect seatInstructions{10, 12, 155, 143};
inline constexpr QRect backToSignIn{12, 12, 151, 21};

// Each seat's place by the table, seats 1..6; index 0 holds nothing.
inline constexpr std::array<QPoint, 7> seatPlace{QPoint(),         QPoint(207, 568), QPoint(270, 480),
                                                 QPoint(667, 480), QPoint(795, 568), QPoint(687, 661),
                                                 QPoint(270, 661)};
inline constexpr QSize markerSize{24, 24};

inline constexpr QPoint markerPlace(int seat) {
    return seatPlace[static_cast<std::size_t>(seat)] - QPoint(0, 9);
}
// The seat chip's place until the seat choice.
inline constexpr QPoint seatChipHome(int seat) {
    return seatPlace[static_cast<std::size_t>(seat)] + QPoint(5, 3);
}
// The tags at the table's ends stand upright above the seat; the others
// start at the seat or, on the right of the table, 40 pixels left of it.
inline constexpr QPoint nameTagPlace(int seat) {
    constexpr std::array<QPoint, 7> offset{QPoint(),        QPoint(2, -25), QPoint(0, 0),  QPoint(-40, 0),
                                           QPoint(2, -25), QPoint(-40, 0), QPoint(0, 0)};
    return seatPlace[static_cast<std::size_t>(seat)] + offset[static_cast<std::size_t>(seat)];
}
// Once the seat is named its chip stands beside the tag, never on it: above
// an upright tag, on the table's side of the others.
enum class ChipSide { above, left, right };
inline constexpr ChipSide chipSide(int seat) {
    constexpr std::array<ChipSide, 7> sides{ChipSide::above, ChipSide::above, ChipSide::left, ChipSide::right,
                                            ChipSide::above, ChipSide::right, ChipSide::left};
    return sides[static_cast<std::size_t>(seat)];
}
inline constexpr int seatChipSize = 12;
inline constexpr int chipGap = 2;

}  // namespace rollwell::signInPlaces
