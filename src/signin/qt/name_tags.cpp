#include "signin/qt/name_tags.h"

#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/turned_text.h"
#include "signin/qt/sign_in_places.h"

namespace rollwell {

NameTags::NameTags(QWidget& table) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        TurnedText* tag = addNameTag(seat, &table);
        tag->move(signInPlaces::nameTagPlace(seat));
        tag->hide();
        tags_[static_cast<std::size_t>(seat)] = tag;
    }
}

void NameTags::showNames(const SeatNames& names) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        const std::string& name = names[static_cast<std::size_t>(seat)];
        tag(seat).setText(shown(name));
        tag(seat).setVisible(!name.empty());
    }
}

QPoint NameTags::chipPlace(int seat) { return tag(seat).pos() + signInPlaces::chipByTag; }

}  // namespace rollwell
