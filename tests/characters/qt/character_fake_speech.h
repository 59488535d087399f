/*
 * Stands in for CharacterSpeech in tests: say records each request in said and returns an
 * utterance timed from the current game time. Each utterance keeps a reference to the owner's
 * stopped counter and bumps it on stop.
 */
#pragma once

#include <QStringList>

#include <vector>

#include "characters/qt/character_speech.h"
#include "kit/qt/game_clock.h"

namespace rollwell::testing {

// Says the text as written, one word every `millisecondsPerWord`, and keeps
// what it was asked.
class FakeCharacterSpeech : public CharacterSpeech {
public:
    static constexpr int millisecondsPerWord = 100;

    struct Said {
        QString text;
        CharacterVoice voice;
    };
    std::vector<Said> said;
    int stopped = 0;

    std::unique_ptr<CharacterUtterance> say(const QString& text, const CharacterVoice& voice) override {
        said.push_back({text, voice});
        return std::make_unique<Utterance>(text, GameClock::now(), stopped);
    }

private:
    class Utterance : public CharacterUtterance {
    public:
        // Words are counted by splitting on single spaces: Six easy six gives 3 words, so 300 ms.
        Utterance(QString text, qint64 start, int& stopped)
            : text_(std::move(text)), start_(start), stopped_(stopped),
              finishesAt_(start + millisecondsPerWord * text_.split(QLatin1Char(' ')).size()) {}
        QString shownText() const override { return text_; }
        qint64 finishesAt() const override { return finishesAt_; }
        int saidLength(qint64 now) const override {
            // Elapsed time over the word time, plus one, so the first word shows at once and a
            // second after 100 ms.
            const qsizetype words = (now - start_) / millisecondsPerWord + 1;
            int length = 0;
            for (const QString& word : text_.split(QLatin1Char(' ')).mid(0, words))
                length += static_cast<int>(word.size()) + (length > 0 ? 1 : 0);
            // From finishesAt_ on, the whole text counts as said, also after stop moves
            // finishesAt_ to now.
            return now >= finishesAt_ ? static_cast<int>(text_.size()) : length;
        }
        void stop() override {
            ++stopped_;
            finishesAt_ = GameClock::now();
        }

    private:
        QString text_;
        qint64 start_;
        // A reference into the FakeCharacterSpeech, so the utterance must not outlive it.
        int& stopped_;
        qint64 finishesAt_;
    };
};

}  // namespace rollwell::testing
