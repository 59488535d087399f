#pragma once

#include <optional>

#include "kit/qt/sound/sound_effect_player.h"

namespace rollwell {

// Sound effects, the background loop and the output volume, as the rest of
// the game uses them. Nothing here ever fails loudly: a missing or damaged
// file plays nothing, and without an audio device everything runs silently
// on the game clock.
class SoundService : public SoundEffectPlayer {
public:
    // playSoundEffect: the effect once without waiting; it cuts off the
    // effect still playing. A value that names no effect plays nothing.
    virtual bool soundEffectPlaying() const = 0;
    // Game time until the playing effect ends: 0 when none plays, and no
    // more than a few seconds (what waits for a longer one cuts it off).
    virtual int soundEffectMillisecondsLeft() const = 0;
    virtual void stopSoundEffect() = 0;

    // Starts the loop afresh.
    virtual void startBackgroundSound(BackgroundLoop loop) = 0;
    virtual void stopBackgroundSound() = 0;
    virtual bool backgroundSoundPlaying() const = 0;

    // Whether the game can set its output volume; without it the volume
    // slider is disabled and the two calls below do nothing.
    virtual bool volumeControlAvailable() const = 0;
    virtual int outputVolume() const = 0;
    // Sets the output volume to `gameVolume` and gives the slider position
    // to show; nothing when the volume cannot be set.
    virtual std::optional<int> applyGameVolume(int gameVolume) = 0;
    // Gives back the volume found at start, and the slider position for it.
    virtual std::optional<int> restoreStartVolume() = 0;
};

}  // namespace rollwell
