/*
 * Maps effects and background loops to files in the wave folder, reads each file at most once into
 * a cache, and plays effects and loops on two channels that share one output gain set from the
 * game volume.
 */
#include "kit/qt/sound/wave_sound_service.h"

#include <QDir>
#include <QMediaDevices>
#include <algorithm>

#include "kit/qt/asset_folders.h"
#include "kit/qt/sound/game_volume.h"
#include "kit/qt/sound/sound_files.h"

namespace rollwell {

QString waveFolderBesideProgram() {
    return assetFolder(QStringLiteral("Wave"));
}

WaveSoundService::WaveSoundService(QString waveFolder)
    : WaveSoundService(std::move(waveFolder), QMediaDevices::defaultAudioOutput()) {}

WaveSoundService::WaveSoundService(QString waveFolder, const QAudioDevice& device)
    : folder_(std::move(waveFolder)),
      effect_(device),
      background_(device),
      volumeAtStart_(fullOutputVolume),
      outputVolume_(fullOutputVolume) {}

const std::optional<PcmSound>& WaveSoundService::sound(std::string_view fileName) {
    // The map's std::less<> comparator lets find take the string_view without building a string.
    auto found = loaded_.find(fileName);
    if (found == loaded_.end()) {
        const QString path = QDir(folder_).filePath(QString::fromUtf8(fileName.data(), fileName.size()));
        // A failed read is cached as empty too, so a missing file is not tried again on each play;
        // map nodes never move, so the returned reference stays valid.
        found = loaded_.emplace(std::string(fileName), readWaveFile(path)).first;
    }
    return found->second;
}

void WaveSoundService::playSoundEffect(SoundEffect effect) {
    const std::string_view file = soundEffectFile(effect);
    if (file.empty()) return;
    // The playing effect is stopped even when the new file cannot be read.
    effect_.stop();
    if (const auto& clip = sound(file)) effect_.play(*clip, false);
}

bool WaveSoundService::soundEffectPlaying() const {
    return effect_.isPlaying();
}

int WaveSoundService::soundEffectMillisecondsLeft() const {
    // Capped at 5000: an effect with 8000 ms left reports 5000.
    return static_cast<int>(std::min<qint64>(effect_.millisecondsLeft(), effectWaitLimitMilliseconds));
}

void WaveSoundService::stopSoundEffect() { effect_.stop(); }

void WaveSoundService::startBackgroundSound(BackgroundLoop loop) {
    background_.stop();
    if (const auto& clip = sound(backgroundLoopFile(loop))) background_.play(*clip, true);
}

void WaveSoundService::stopBackgroundSound() {
    background_.stop();
}

bool WaveSoundService::backgroundSoundPlaying() const {
    return background_.isPlaying();
}

bool WaveSoundService::volumeControlAvailable() const {
    return true;
}

int WaveSoundService::outputVolume() const {
    return outputVolume_;
}

int WaveSoundService::setOutputVolume(int volume) {
    // A volume of 70000 is kept as 65535, gain 1.0; 45000 gives gain about 0.69 and slider
    // position 22.
    outputVolume_ = std::clamp(volume, 0, fullOutputVolume);
    const double gain = outputGainForVolume(outputVolume_);
    effect_.setGain(gain);
    background_.setGain(gain);
    return sliderPositionForVolume(volume);
}

std::optional<int> WaveSoundService::applyGameVolume(int gameVolume) {
    return setOutputVolume(gameVolume);
}

std::optional<int> WaveSoundService::restoreStartVolume() {
    return setOutputVolume(volumeAtStart_);
}

}  // namespace rollwell
