/*
 * Creates one turned-text name tag per seat on the table widget, hidden until showNames fills them
 * from the seat names, and places a seat's chip beside its tag on the side chipSide gives.
 */
#include "signin/qt/name_tags.h"

#include "kit/qt/kept_on_top.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/turned_text.h"
#include "signin/qt/sign_in_control_names.h"
#include "signin/qt/sign_in_places.h"

namespace rollwell {

NameTags::NameTags(QWidget& table) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        TurnedText* tag = addNameTag(signInNames::nameTag(seat), seat, &table);
        tag->move(signInPlaces::nameTagPlace(seat));
        // The figures raise themselves as they move; a player's name stays readable over them.
        keepOnTop(*tag);
        tag->hide();
        tags_[static_cast<std::size_t>(seat)] = tag;
    }
}

void NameTags::showNames(const SeatNames& names) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        // The name comes from the SeatNames entry for seatOfNumber of this seat number; an empty
        // name hides the tag.
        const std::string& name = names[static_cast<std::size_t>(seatOfNumber(seat))];
        tag(seat).setText(shown(name));
        tag(seat).setVisible(!name.empty());
    }
}

QPoint NameTags::chipPlace(int seat) {
    using namespace signInPlaces;
    const QRect t = tag(seat).geometry();
    switch (chipSide(seat)) {
    // Centred above the tag with chipGap between; for a tag spanning x 100..199, whose centre
    // QRect gives as 149, and a chip size of 20, the chip starts at x 139.
    case ChipSide::above: return {t.center().x() - seatChipSize / 2, t.top() - chipGap - seatChipSize};
    // QRect::right() is one pixel inside the right edge, hence the + 1.
    case ChipSide::right: return {t.right() + 1 + chipGap, t.center().y() - seatChipSize / 2};
    case ChipSide::left: break;
    }
    // The left side, and any value the switch does not return for, places the chip left of the
    // tag, centred on its height.
    return {t.left() - chipGap - seatChipSize, t.center().y() - seatChipSize / 2};
}

}  // namespace rollwell
