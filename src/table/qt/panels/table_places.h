#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "bets/qt/bet_places.h"

namespace rollwell::tablePlaces {

// Where the panels stand on the 1024 by 768 table, and their sizes.
inline constexpr int tableWidth = 1024;
inline constexpr int tableHeight = 768;

inline constexpr QSize menuSize = betPlaces::menuSize;
inline constexpr QSize moneyOutSize{201, 63};
inline constexpr QSize peripherySize{99, 27};
inline constexpr QSize statisticsSize{175, 249};
inline constexpr QSize moneyDisplaySize{193, 63};
inline constexpr QSize legendSize{175, 237};
inline constexpr QSize purseSize{273, 63};
inline constexpr QSize resultsSize{440, 198};
inline constexpr QSize yesNoSize{145, 79};
inline constexpr int yesNoShortHeight = 63;  // hides the "Don't show this warning" box
inline constexpr QSize skipLessonSize{121, 25};

inline constexpr int menuWidth = menuSize.width();            // M
inline constexpr int moneyOutHeight = moneyOutSize.height();  // G
static_assert(moneyOutHeight == betPlaces::categoryTop, "the category panels open below the money-out panel");
inline constexpr int statisticsLeft = tableWidth - (statisticsSize.width() + 8);

inline constexpr QPoint menuPlace = betPlaces::menuPlace;
inline constexpr QPoint moneyOutPlace{menuWidth, 0};
inline constexpr QPoint historyPlace{menuWidth, moneyOutHeight};
inline constexpr QPoint statisticsPlace{statisticsLeft, 0};
inline constexpr QPoint moneyDisplayPlace{statisticsLeft - moneyDisplaySize.width(), 0};
inline constexpr QPoint resetPlace{statisticsLeft - peripherySize.width(), moneyOutHeight};
inline constexpr QPoint legendPlace{statisticsLeft, statisticsSize.height()};
inline constexpr QPoint pursePlace{(tableWidth - purseSize.width()) / 2 - 1, 0};
inline constexpr QPoint titlePlace{156, 34};
inline constexpr int smallTableSignTop = purseSize.height();
// The felt's sign of the rules in play: in the near right corner, clear of
// every chip and pile of the seat there and of its name tag.
inline constexpr QRect feltSignPlace{676, 627, 124, 30};

// The dealer's home until the crew's characters are placed.
inline constexpr QPoint defaultDealerHome{500, 380};

// Right of the dealer's widest balloon, so that the question and the
// dealer's words about it can both be read.
inline constexpr QPoint yesNoPlace(QPoint dealerHome) {
    return {dealerHome.x() + 196, dealerHome.y() - 74};
}
// Level with the dealer, right of the proposition panel and the amount panel
// beside it that the first lesson leads through, and right of the options
// panel the other lessons are chosen in: it covers nothing a lesson speaks of.
inline constexpr int skipLessonLeft =
    betPlaces::categoryLeft + betPlaces::oneColumnPanelWidth + betPlaces::amountPanelWidth + 7;
inline constexpr QPoint skipLessonPlace(QPoint dealerHome) {
    return {skipLessonLeft, dealerHome.y()};
}
inline constexpr int centredLeft(int width) {
    return (tableWidth - width) / 2;
}

// The version label sits by the bottom right corner, P pixels in from the
// side and 2 P up from the bottom, P being the twips (1/1440 inch) in one
// pixel: 15 at 96 dots per inch.
inline constexpr int twipsPerPixel(int dotsPerInch) {
    return 1440 / dotsPerInch;
}
inline constexpr QPoint versionPlace(QSize label, int twips) {
    return {tableWidth - (label.width() + twips), 764 - (label.height() + 2 * twips)};
}

}  // namespace rollwell::tablePlaces
