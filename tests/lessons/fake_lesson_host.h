#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/character_voices.h"
#include "lessons/lesson_host.h"
#include "lessons/lesson_steps.h"

namespace rollwell {

// Records what the lessons ask of the window and the dealer, one line per
// request, with the lesson steps named by number. `whileSaying` runs while a
// step is said, as the player's clicks may in the game.
class FakeLessonHost final : public LessonHost, public CharacterVoices {
public:
    std::vector<std::string> log;
    std::function<void(int step)> whileSaying;
    bool suspended = false;
    int historyCapacity = 1000;
    // The step whose words stay in the dealer's balloon, as the characters
    // keep them: through other speech, until let go or the dealer is stopped.
    int keptStep = 0;
    bool keepsNextWords = false;

    void sayText(const std::string& text, int slot) override { say(text, slot, 0); }
    // Said at once: the step's end comes before the call returns.
    Task<> sayAndWait(const std::string& text, int slot, int waitTenths) override {
        say(text, slot, waitTenths);
        co_return;
    }
    void say(const std::string& text, int slot, int waitTenths) {
        if (slot != dealerSlot) log.push_back("say by slot " + std::to_string(slot));
        const int step = stepOf(text);
        if (slot == dealerSlot && keepsNextWords) keptStep = step;
        keepsNextWords = false;
        log.push_back(describe(text, step) + " wait " + std::to_string(waitTenths));
        if (whileSaying) whileSaying(step);
    }
    void stopCharacter(int slot) override {
        if (slot == dealerSlot) keptStep = 0;
        log.push_back(slot == dealerSlot ? "stop dealer" : "stop slot " + std::to_string(slot));
    }
    void showSkipButton(bool visible) override { log.push_back(visible ? "skip shown" : "skip hidden"); }
    void showLessonChooser(bool visible) override { log.push_back(visible ? "chooser shown" : "chooser hidden"); }
    void showMoneyManagerPlaceholder(bool visible) override {
        log.push_back(visible ? "placeholder shown" : "placeholder hidden");
    }
    void playSoundEffect(SoundEffect effect) override {
        log.push_back("sound " + std::to_string(static_cast<int>(effect)));
    }
    void resumeBackgroundSound() override { log.push_back("resume background"); }
    void stopBackgroundSound() override { log.push_back("stop background"); }
    void keepDealerNextWords() override { keepsNextWords = true; }
    void letDealerWordsGo() override {
        keepsNextWords = false;
        keptStep = 0;
    }
    bool thoughtsSuspended() const override { return suspended; }
    void setThoughtsSuspended(bool value) override {
        suspended = value;
        log.push_back(value ? "thoughts suspended" : "thoughts allowed");
    }

    // Only the steps said, in order.
    std::vector<std::string> spoken() const {
        std::vector<std::string> said;
        for (const std::string& entry : log) {
            if (entry.starts_with("say ")) said.push_back(entry);
        }
        return said;
    }

private:
    int stepOf(const std::string& text) const {
        for (int step = 1; step <= 70; ++step) {
            for (const bool greeting : {false, true}) {
                if (text == lessonStepText(step, greeting, historyCapacity)) return step;
            }
        }
        return 0;
    }
    std::string describe(const std::string& text, int step) const {
        if (step == 0) return "say unknown text";
        const bool greeting = step == 1 && text.starts_with("Since this is your first time");
        return "say " + std::to_string(step) + (greeting ? " with greeting" : "");
    }
};

}  // namespace rollwell
