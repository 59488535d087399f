#pragma once

#include <memory>

#include "lessons/guided_lessons.h"
#include "lessons/lesson_host.h"

namespace rollwell {

class MainWindow;
struct MoneyManager;
class OptionsController;
class SoundService;
class TableCharacters;
class WinGoalLookalike;
struct GameSettings;

struct LessonStageParts {
    MainWindow& window;            // the skip button
    OptionsController& options;    // the lesson chooser stands in its panel
    TableCharacters& characters;
    SoundService& sound;
    const GameSettings& settings;  // the background sound
    const MoneyManager& money;
};

// Where the lessons play: the skip button, the chooser, the money manager's
// stand-in, their sounds and the players' thoughts held back meanwhile.
class LessonStage final : private LessonHost {
public:
    explicit LessonStage(LessonStageParts parts);
    ~LessonStage() override;

    // The lessons begin with the start-up, once the settings are read.
    void begin(const LessonStart& start);
    GuidedLessons& lessons() { return *lessons_; }
    // Before the start-up nobody sits at the table to bet.
    bool betLessonPending() const { return lessons_ && !lessons_->betLessonDone(); }
    bool thoughtsSuspended() const override { return thoughtsSuspended_; }
    void setThoughtsSuspended(bool suspended) override;

private:
    void showSkipButton(bool visible) override;
    void showLessonChooser(bool visible) override;
    void showMoneyManagerPlaceholder(bool visible) override;
    void playSoundEffect(SoundEffect effect) override;
    void resumeBackgroundSound() override;
    void stopBackgroundSound() override;
    void keepDealerNextWords() override;
    void letDealerWordsGo() override;

    LessonStageParts p_;
    WinGoalLookalike* moneyManagerLookalike_;
    std::unique_ptr<GuidedLessons> lessons_;
    bool thoughtsSuspended_ = false;
};

}  // namespace rollwell
