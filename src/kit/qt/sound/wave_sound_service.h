#pragma once

#include <QAudioDevice>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kit/qt/sound/pcm_sound.h"
#include "kit/qt/sound/sound_channel.h"
#include "kit/qt/sound/sound_service.h"

namespace rollwell {

// The folder "Wave" beside the program.
QString waveFolderBesideProgram();

// Plays the files of the folder "Wave" on the default audio output through
// our own output gain: that gain is the game's output volume, so setting it
// never touches the rest of the desktop, and it starts at full.
class WaveSoundService final : public SoundService {
public:
    explicit WaveSoundService(QString waveFolder = waveFolderBesideProgram());
    // A null `device` plays silently.
    WaveSoundService(QString waveFolder, const QAudioDevice& device);

    void playSoundEffect(SoundEffect effect) override;
    bool soundEffectPlaying() const override;
    int soundEffectMillisecondsLeft() const override;
    void stopSoundEffect() override;

    void startBackgroundSound(BackgroundLoop loop) override;
    void stopBackgroundSound() override;
    bool backgroundSoundPlaying() const override;

    bool volumeControlAvailable() const override;
    int outputVolume() const override;
    std::optional<int> applyGameVolume(int gameVolume) override;
    std::optional<int> restoreStartVolume() override;

    // Longer effects are cut off by whoever waits for their end.
    static constexpr int effectWaitLimitMilliseconds = 5000;

private:
    // Each file is read once; nothing for a missing or damaged one.
    const std::optional<PcmSound>& sound(std::string_view fileName);
    int setOutputVolume(int volume);

    QString folder_;
    std::map<std::string, std::optional<PcmSound>, std::less<>> loaded_;
    SoundChannel effect_;
    SoundChannel background_;
    int volumeAtStart_;
    int outputVolume_;
};

}  // namespace rollwell
