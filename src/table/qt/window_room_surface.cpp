/*
 * Passes room changes on to the main window's panels and to the table view. Colour requests for
 * elements the main window owns are applied here, and every other element goes to the `others_`
 * callback when one has been set.
 */
#include "table/qt/window_room_surface.h"

#include "table/qt/main_window.h"
#include "table/qt/panels/purse_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/table_view/table_view.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {
// The winners box keeps this fixed text colour; the room colour only sets its background.
const QColor winnersText(128, 255, 128);
}  // namespace

void WindowRoomSurface::hideDiceAndPucks() { view_.hideSmallDice(); }

void WindowRoomSurface::setElementColour(RoomElement element, Rgb colour) {
    switch (element) {
    case RoomElement::purseLabel: window_.purse().purse().setBackgroundColour(shown(colour)); break;
    case RoomElement::wonAndLostCounters:
        // The won counter and the lost counter are indices 0 and 1.
        for (int i = 0; i < 2; ++i) window_.purse().winLoss(i).setTextColour(shown(colour));
        break;
    case RoomElement::resultsWinners: window_.results().winners().setColours(winnersText, shown(colour)); break;
    default:
        // When no callback has been set, the colour is dropped.
        if (others_) others_(element, colour);
        break;
    }
}

void WindowRoomSurface::setBackground(const QPixmap& picture) { window_.setBackgroundPicture(picture); }

void WindowRoomSurface::setTableSign(const QPixmap& picture, int left) {
    PictureHolder& sign = window_.smallTableSign();
    sign.setPicture(picture);
    // Only the left edge moves; the sign keeps its current height on the window.
    sign.move(left, sign.y());
}

// Redraws the whole table from the referenced state, which includes the puck.
void WindowRoomSurface::showPuck() { view_.refresh(table_); }

}  // namespace rollwell
