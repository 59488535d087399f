#pragma once

#include <QPixmap>
#include <array>

#include "engine/table_layout.h"

class QWidget;

namespace rollwell {

class PictureHolder;
class PictureShelf;

// The pictures the table layout model holds: every seat's 51 chips
// (`fxi_dollarPile1_0` ... `fxi_dollarPile6_50`), the 24 win and loss piles
// (`fxi_winPrimary_1..12`, `fxi_winAlternate_1..12`) and the puck
// (`fxi_off`, `fxi_on`), and the OFF buttons on the human's chips whose
// bets stand off the next roll.
class LayoutPictures {
public:
    LayoutPictures(QWidget* parent, PictureShelf& shelf);

    // Shows exactly what the model shows, where it shows it.
    void show(const TableLayout& layout);
    // An OFF button on each chip of `seat` that `off` names and the layout shows.
    void showOffButtons(const TableLayout& layout, int seat, const std::array<bool, chipCount>& off);

private:
    void showMarker(PictureHolder& holder, const WinLossMarker& marker);

    PictureShelf& shelf_;
    std::array<std::array<PictureHolder*, chipCount>, seatCount> chips_{};
    std::array<PictureHolder*, 13> primaryMarkers_{};
    std::array<PictureHolder*, 13> alternateMarkers_{};
    std::array<PictureHolder*, chipCount> offButtons_{};
    QPixmap offButton_;
    PictureHolder* puckOff_ = nullptr;
    PictureHolder* puckOn_ = nullptr;
};

}  // namespace rollwell
