/*
 * Stands in at once for the window's services, the sound player, the characters' voices and the
 * table listener, turning each call into one line of text appended to `calls`. Tests then compare
 * that list to see what the window did and in what order. partsFor hands this one object to
 * MainWindowParts for every role after the table. Speech also runs the optional whileSaying hook
 * at the moment a text is said, so a test can inspect the window mid-speech.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/character_voices.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "engine/table_state.h"
#include "table/qt/main_window.h"
#include "table/qt/table_window_services.h"

namespace rollwell::testing {

// Writes down every call the window makes, in order: its services, the
// sounds and the characters' voices alike.
class FakeTableServices : public TableWindowServices,
                          public SoundEffectPlayer,
                          public CharacterVoices,
                          public TableListener {
public:
    std::vector<std::string> calls;
    // Runs as each text is said, to look at the window at that moment.
    std::function<void()> whileSaying;

    // The same object fills each service slot, so all the roles log into one shared `calls` list.
    MainWindowParts partsFor(TableState& table) { return {table, *this, *this, *this}; }

    void playSoundEffect(SoundEffect effect) override {
        calls.push_back("sound " + std::to_string(static_cast<int>(effect)));
    }
    void sayText(const std::string& text, int slot) override { say(text, slot, 0); }
    // Completes at once without waiting. waitTenths only changes the logged prefix.
    Task<> sayAndWait(const std::string& text, int slot, int waitTenths) override {
        say(text, slot, waitTenths);
        co_return;
    }
    void say(const std::string& text, int slot, int waitTenths) {
        // The dealer's lines carry no speaker. For example, slot 3 with waitTenths 5 and the text
        // "Hi" logs "slot 3 say and wait: Hi".
        const std::string speaker = slot == dealerSlot ? "" : "slot " + std::to_string(slot) + " ";
        calls.push_back(speaker + (waitTenths > 0 ? "say and wait: " : "say: ") + text);
        // The hook runs after the line is logged, so it already sees its own call in `calls`.
        if (whileSaying) whileSaying();
    }
    void stopCharacter(int slot) override {
        calls.push_back(slot == dealerSlot ? "stop dealer" : "stop slot " + std::to_string(slot));
    }
    void closeBetPanels() override { calls.push_back("close bet panels"); }
    void showBetMenuNormalColours() override { calls.push_back("bet menu normal colours"); }
    void noBetWarningChanged(bool checked) override {
        calls.push_back(checked ? "no bet warning on" : "no bet warning off");
    }
    void closeOptionsPanel() override { calls.push_back("close options"); }
    void endLessonForRoll() override { calls.push_back("end lesson"); }
    // These never report a roll in progress and never wait for a result answer, so the window goes
    // straight on.
    bool rollUnderWay() const override { return false; }
    Task<> gameResultAnswered() override { co_return; }
    void resetGame() override { calls.push_back("reset game"); }
    void turnLegendOptionOff() override { calls.push_back("legend option off"); }
    void windowMinimised() override { calls.push_back("minimised"); }
    void windowRestored() override { calls.push_back("restored"); }
    void closeProgram() override { calls.push_back("close program"); }

    // The table's sounds are played like the window's; its other events are not the window's.
    void soundEffect(SoundEffect effect) override { playSoundEffect(effect); }
    // These table events leave no line in `calls`.
    void bankrollWarning() override {}
    void commissionCharged(int, int, Money) override {}
    void seatSettled(int) override {}
    void diceThrown() override {}
};

}  // namespace rollwell::testing
