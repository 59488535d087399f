#pragma once

namespace rollwell {

// What the player's flow asks of the game around it.
class PlayerFlowHost {
public:
    virtual ~PlayerFlowHost() = default;
    // The background loop starts when it is on and a bankroll is confirmed.
    virtual void startBackgroundSound() = 0;
    // The table takes the current room's colours and pictures.
    virtual void showRoom() = 0;
    // Whether "Player Thoughts" or a lesson holds the thoughts back.
    virtual bool thoughtsSuspended() const = 0;
};

}  // namespace rollwell
