#pragma once

#include <QPixmap>
#include <string>

class QWidget;

namespace rollwell {

class SoundEffectPlayer;

// What the roll history window needs from the game around it.
class HistoryWindowHost {
public:
    virtual ~HistoryWindowHost() = default;
    // The window the history window belongs to and opens over.
    virtual QWidget& historyOwner() = 0;
    // A die's face (1 to 6) in the red or the blue set, as the table shows its big dice.
    virtual QPixmap dieFace(int face, bool red) = 0;
    // The name at the seat: the player's own at the human's seat.
    virtual std::string seatName(int seat) = 0;
    virtual SoundEffectPlayer& soundEffects() = 0;
};

}  // namespace rollwell
