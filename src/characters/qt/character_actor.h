#pragma once

#include <QObject>

#include <memory>

#include "characters/character_definition.h"
#include "characters/qt/animated_character.h"
#include "characters/qt/character_request_queue.h"
#include "kit/qt/game_timer.h"

namespace rollwell {

class CharacterBalloon;
class CharacterFigureWidget;
class CharacterSpeech;
class CharacterUtterance;

// One character over the table: its figure, its two balloons and its
// request queue, all timed on the game clock. The figure and balloons are
// children of `stage` (the window the characters stand in); the character
// starts hidden at the stage's top-left corner.
class CharacterActor : public QObject, public AnimatedCharacter {
    Q_OBJECT

public:
    CharacterActor(int slot, QString id, CharacterDefinition definition, CharacterSpeech& speech, QWidget* stage);
    ~CharacterActor() override;

    QString id() const override { return id_; }
    RequestHandle show() override;
    RequestHandle hide(bool fast) override;
    RequestHandle moveTo(QPoint topLeft) override;
    RequestHandle play(const QString& animation) override;
    RequestHandle speak(const QString& text) override { return say(text, false); }
    RequestHandle speakAndKeepWords(const QString& text) override { return say(text, true); }
    void letWordsGo() override;
    RequestHandle think(const QString& text) override;
    void stopAll() override;
    int speed() const override { return definition_.voice.speed; }
    void setSoundEffectsOn(bool on) override { soundEffectsOn_ = on; }
    bool soundEffectsOn() const { return soundEffectsOn_; }
    bool visible() const override;
    QPoint position() const override;

    int slot() const { return slot_; }
    CharacterFigureWidget& figure() const { return *figure_; }
    CharacterBalloon& wordBalloon() const { return *words_; }
    CharacterBalloon& thoughtBalloon() const { return *thought_; }
    // Game milliseconds between frames; 0 moves on at every pass of the game
    // clock, which a test that times a gesture to the millisecond wants.
    void setFrameInterval(int milliseconds) { frames_.setInterval(milliseconds); }

    static constexpr int frameMilliseconds = 1000 / 30;
    static constexpr int walkingPixelsPerSecond = 160;
    static constexpr int wordsLingerMilliseconds = 1500;

signals:
    // The user started dragging the character: it is already hidden.
    void dragStarted(int slot);
    // The drag ended: the character wants to go home and be shown.
    void dragCompleted(int slot);

private:
    RequestHandle enqueue(CharacterJob job);
    RequestHandle enqueueAnimation(std::function<bool(qint64 now)> start);
    void step();
    void startAnimation(const CharacterAnimation* animation, qint64 now, bool looping = false);
    bool animationOver(qint64 now) const;
    void endAnimation();
    void showPose(qint64 now);
    RequestHandle say(const QString& text, bool keepWords);
    // The kept words come back in the balloon, else it goes.
    void hideWordBalloon();

    int slot_;
    QString id_;
    CharacterDefinition definition_;
    CharacterSpeech& speech_;
    CharacterFigureWidget* figure_;
    CharacterBalloon* words_;
    CharacterBalloon* thought_;
    CharacterRequestQueue queue_;
    GameTimer frames_;
    bool soundEffectsOn_ = true;

    const CharacterAnimation* animation_ = nullptr;
    qint64 animationStart_ = 0;
    bool animationLoops_ = false;
    std::unique_ptr<CharacterUtterance> utterance_;
    qint64 wordsHideAt_ = -1;
    QString keptWords_;
    bool sayingKeptWords_ = false;
};

}  // namespace rollwell
