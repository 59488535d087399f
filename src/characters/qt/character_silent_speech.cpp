/*
 * Produces soundless utterances whose balloon text appears word by word. say picks one "|"
 * alternative at random and walks its tags and words, stamping each word with a game-clock time.
 * SilentUtterance keeps the joined words and those stamps and answers how much is said at a given
 * moment.
 */
#include "characters/qt/character_silent_speech.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <vector>

#include "table/qt/game_clock.h"

namespace rollwell {

namespace {

constexpr int fallbackWordsPerMinute = 180;

struct TimedWord {
    int endsAtCharacter;
    qint64 saidAt;
};

class SilentUtterance : public CharacterUtterance {
public:
    SilentUtterance(QString shown, std::vector<TimedWord> words, qint64 finishesAt)
        : shown_(std::move(shown)), words_(std::move(words)), finishesAt_(finishesAt) {}

    QString shownText() const override { return shown_; }
    qint64 finishesAt() const override { return finishesAt_; }
    int saidLength(qint64 now) const override {
        // Past the finish time all of the shown text counts as said, including any trailing pause.
        if (now >= finishesAt_) return static_cast<int>(shown_.size());
        int said = 0;
        // Words are stored in time order, so the last one already due gives the length: with "Hi"
        // at t and "there" at t+333, now = t+200 gives 2.
        for (const TimedWord& word : words_)
            if (word.saidAt <= now) said = word.endsAtCharacter;
        return said;
    }
    // Pulls the end forward to now but never later, so saidLength at once reports the whole text.
    void stop() override { finishesAt_ = qMin(finishesAt_, GameClock::now()); }

private:
    QString shown_;
    std::vector<TimedWord> words_;
    qint64 finishesAt_;
};

}  // namespace

std::unique_ptr<CharacterUtterance> CharacterSilentSpeech::say(const QString& text, const CharacterVoice& voice) {
    const QStringList alternatives = text.split(QLatin1Char('|'));
    const QString chosen = alternatives[QRandomGenerator::global()->bounded(static_cast<int>(alternatives.size()))];
    static const QRegularExpression tagOrWord(QStringLiteral(R"(\\(spd|pau)=\s*(\d+)\\|\S+)"));
    int wordsPerMinute = voice.speed > 0 ? voice.speed : fallbackWordsPerMinute;
    qint64 at = GameClock::now();
    QString shown;
    std::vector<TimedWord> words;
    for (auto match = tagOrWord.globalMatch(chosen); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(1) == QLatin1String("spd")) {
            wordsPerMinute = qMax(1, found.captured(2).toInt());
        } else if (found.captured(1) == QLatin1String("pau")) {
            at += found.captured(2).toInt();
        } else {
            if (!shown.isEmpty()) shown += QLatin1Char(' ');
            shown += found.captured(0);
            words.push_back({static_cast<int>(shown.size()), at});
            at += 60000 / wordsPerMinute;
        }
    }
    // The finish time is the end of the last word's slot plus any trailing pause.
    return std::make_unique<SilentUtterance>(shown, std::move(words), at);
}

}  // namespace rollwell
