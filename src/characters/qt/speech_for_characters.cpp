/*
 * Connects characters to real synthesis. say turns the character's voice into a SpeechVoice and
 * synthesises the text into a clip using the object's random source. It then wraps the clip in a
 * SpokenUtterance, whose SpeechPlayer starts playing at construction and answers timing queries.
 */
#include "characters/qt/speech_for_characters.h"

#include "characters/qt/speech_player.h"
#include "characters/qt/speech_synthesis.h"

namespace rollwell {
namespace {

class SpokenUtterance final : public CharacterUtterance {
public:
    SpokenUtterance(SpeechClip clip, int gameVolume) {
        player_.setGameVolume(gameVolume);
        player_.play(std::move(clip));
    }
    QString shownText() const override { return player_.shownText(); }
    qint64 finishesAt() const override { return player_.finishesAt(); }
    int saidLength(qint64 now) const override { return static_cast<int>(player_.saidLength(now)); }
    void stop() override { player_.stop(); }

private:
    SpeechPlayer player_;
};

SpeechVoice speechVoiceOf(const CharacterVoice& voice) {
    SpeechVoice speechVoice{.name = voice.language, .variant = voice.variant, .pitch = voice.pitch};
    // A speed of 0 or less leaves wordsPerMinute as SpeechVoice initialises it.
    if (voice.speed > 0) speechVoice.wordsPerMinute = voice.speed;
    return speechVoice;
}

}  // namespace

std::unique_ptr<CharacterUtterance> SpeechForCharacters::say(const QString& text, const CharacterVoice& voice) {
    SpeechClip clip = synthesizeSpeech(text.toStdString(), speechVoiceOf(voice), random_);
    return std::make_unique<SpokenUtterance>(std::move(clip), gameVolume_);
}

}  // namespace rollwell
