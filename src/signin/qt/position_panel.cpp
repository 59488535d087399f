/*
 * Builds the position panel, which has the sign-in panel's size and shows the seat instructions
 * with a button back to the sign-in over their top. The constructor leaves the instructions empty;
 * the controller fills their text later.
 */
#include "signin/qt/position_panel.h"

#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "signin/qt/sign_in_control_names.h"
#include "signin/qt/sign_in_places.h"

namespace rollwell {

namespace {
const QColor brown{128, 64, 0};
}

PositionPanel::PositionPanel(QWidget* parent) : Panel3D(gameName(signInNames::positionPanel), parent) {
    resize(signInPlaces::panelSize);
    instructions_ =
        addCaption(this, gameName(signInNames::seatInstructions), QString(), signInPlaces::seatInstructions);
    // Brown is only the starting colour; a room's colour replaces it through the controller's
    // setRoomColour.
    instructions_->setBackgroundColour(brown);
    instructions_->setTextColour(Qt::white);
    instructions_->setEdge(BevelLook::sunken);
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setFont(tableFont(10));
    back_ = addButton(this, gameName(signInNames::backToSignIn), "<< Back to Sign In", signInPlaces::backToSignIn);
}

}  // namespace rollwell
