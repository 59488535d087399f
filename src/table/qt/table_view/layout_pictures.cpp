/*
 * Makes hidden holders for each seat's chips, the OFF buttons, the twelve primary and twelve
 * alternate win and loss markers and both puck faces, then sets them all from a TableLayout on
 * each show. Pictures come from the shelf by name, and showPictureAt does not set a picture the
 * holder already has. The OFF picture is drawn once here and shared by every button.
 */
#include "table/qt/table_view/layout_pictures.h"

#include "table/qt/table_view/off_button.h"
#include "table/qt/table_view/picture_names.h"
#include "table/qt/table_view/picture_shelf.h"
#include "table/qt/table_view/placed_picture.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

LayoutPictures::LayoutPictures(QWidget* parent, PictureShelf& shelf) : shelf_(shelf), offButton_(offButtonPicture()) {
    for (int seat = 0; seat < seatCount; ++seat)
        for (int chip = 0; chip < chipCount; ++chip)
            chips_[seat][chip] = hiddenPicture(tableNames::chipPile(seatNumber(seat), chip), parent);
    // Made after the chips, so each lies on its chip.
    for (int chip = 0; chip < chipCount; ++chip) offButtons_[chip] = hiddenPicture(tableNames::offButton(chip), parent);
    // Markers are numbered 1 to 12, so the arrays hold 13 and slot 0 stays null.
    for (int i = 1; i <= 12; ++i) {
        primaryMarkers_[i] = hiddenPicture(gameName(tableNames::winMarkers, i), parent);
        alternateMarkers_[i] = hiddenPicture(gameName(tableNames::alternateWinMarkers, i), parent);
    }
    puckOff_ = hiddenPicture(gameName(tableNames::puckOff), parent);
    puckOn_ = hiddenPicture(gameName(tableNames::puckOn), parent);
}

void LayoutPictures::show(const TableLayout& layout) {
    for (int seat = 0; seat < seatCount; ++seat)
        for (int id = 0; id < chipCount; ++id) {
            const ChipPicture& chip = layout.chip(seat, id);
            PictureHolder& holder = *chips_[seat][id];
            if (chip.shown)
                showPictureAt(holder, shelf_.picture(chipPicture(seat, chip.kind)), {chip.x, chip.y});
            else
                holder.hide();
        }
    for (int i = 1; i <= 12; ++i) {
        showMarker(*primaryMarkers_[i], layout.primaryMarker(i));
        showMarker(*alternateMarkers_[i], layout.alternateMarker(i));
    }
    // Only one puck face shows: the other is hidden first, then the chosen one is placed where the
    // layout says.
    PictureHolder& shownPuck = layout.puck.on ? *puckOn_ : *puckOff_;
    PictureHolder& hiddenPuck = layout.puck.on ? *puckOff_ : *puckOn_;
    hiddenPuck.hide();
    showPictureAt(shownPuck, shelf_.picture(layout.puck.on ? puckOnPicture : puckOffPicture), layout.puck.place());
}

void LayoutPictures::showOffButtons(const TableLayout& layout, int seat, const std::array<bool, chipCount>& off) {
    for (int id = 0; id < chipCount; ++id) {
        PictureHolder& button = *offButtons_[id];
        // A seat that isSeatIndex rejects reads a default ChipPicture, so the layout is never
        // asked for that seat.
        const ChipPicture& chip = isSeatIndex(seat) ? layout.chip(seat, id) : ChipPicture{};
        // Example: off[3] set and chip 3 shown at (100, 40) puts the button at offButtonPlace,
        // (105, 35), over the chip's top right.
        if (chip.shown && off[id])
            showPictureAt(button, offButton_, offButtonPlace({chip.x, chip.y}));
        else
            button.hide();
    }
}

void LayoutPictures::showMarker(PictureHolder& holder, const WinLossMarker& marker) {
    if (marker.shown)
        showPictureAt(holder, shelf_.picture(chipPilePicture(marker.seatPicture)), marker.place);
    else
        holder.hide();
}

}  // namespace rollwell
