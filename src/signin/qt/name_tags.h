#pragma once

#include <QPoint>
#include <array>

#include "engine/bet_slots.h"
#include "signin/sign_in_state.h"

class QWidget;

namespace rollwell {

class TurnedText;

// The six name tags `fxrt_nameTag1..6` by the seats, each by its seat's
// number 1..6; a tag shows while its seat has a name.
class NameTags {
public:
    explicit NameTags(QWidget& table);

    TurnedText& tag(int seat) { return *tags_.at(static_cast<std::size_t>(seat)); }
    void showNames(const SeatNames& names);
    // Where a seat's chip stands by its tag.
    QPoint chipPlace(int seat);

private:
    std::array<TurnedText*, seatCount + 1> tags_{};
};

}  // namespace rollwell
