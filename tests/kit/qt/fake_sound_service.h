#pragma once

#include <optional>
#include <vector>

#include "kit/qt/sound/game_volume.h"
#include "kit/qt/sound/sound_files.h"
#include "kit/qt/sound/sound_service.h"

namespace rollwell::testing {

// Keeps what the game asked of the sound, for tests of the code that calls
// it. An effect plays until its end is asked for, which it then has reached;
// the volume can be set unless a test says otherwise.
class FakeSoundService final : public SoundService {
public:
    std::vector<SoundEffect> effectsPlayed;
    mutable int effectWaits = 0;
    std::vector<BackgroundLoop> backgroundStarts;
    int backgroundStops = 0;
    bool canSetVolume = true;
    int volumeAtStart = fullOutputVolume;
    int volume = fullOutputVolume;

    void playSoundEffect(SoundEffect effect) override {
        effectsPlayed.push_back(effect);
        effectPlaying_ = !soundEffectFile(effect).empty();
    }
    bool soundEffectPlaying() const override { return effectPlaying_; }
    int soundEffectMillisecondsLeft() const override {
        ++effectWaits;
        effectPlaying_ = false;
        return 0;
    }
    void stopSoundEffect() override { effectPlaying_ = false; }

    void startBackgroundSound(BackgroundLoop loop) override {
        backgroundStarts.push_back(loop);
        backgroundPlaying_ = true;
    }
    void stopBackgroundSound() override {
        ++backgroundStops;
        backgroundPlaying_ = false;
    }
    bool backgroundSoundPlaying() const override { return backgroundPlaying_; }

    bool volumeControlAvailable() const override { return canSetVolume; }
    int outputVolume() const override { return volume; }
    std::optional<int> applyGameVolume(int gameVolume) override { return setVolume(gameVolume); }
    std::optional<int> restoreStartVolume() override { return setVolume(volumeAtStart); }

private:
    std::optional<int> setVolume(int value) {
        if (!canSetVolume) return std::nullopt;
        volume = value;
        return sliderPositionForVolume(value);
    }

    mutable bool effectPlaying_ = false;
    bool backgroundPlaying_ = false;
};

}  // namespace rollwell::testing
