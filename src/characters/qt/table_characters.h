#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/idle_gestures.h"
#include "characters/qt/animated_character.h"
#include "characters/qt/character_service.h"
#include "characters/roster.h"
#include "players/chatter.h"
#include "players/thoughts.h"

namespace rollwell {

class RandomSource;
class SoundService;
struct TableState;

// Options of the characters read from the settings.
struct CharacterOptions {
    bool soundEffectsOn = true;
    bool characterComments = true; // shooters' chatter
};

// What loading one character file gave: the character, or why there is none.
struct LoadedCharacter {
    // Either converts, so a loader returns the character or the reason.
    LoadedCharacter(std::unique_ptr<AnimatedCharacter> loaded) : character(std::move(loaded)) {}
    LoadedCharacter(std::string why) : problem(std::move(why)) {}

    std::unique_ptr<AnimatedCharacter> character;
    std::string problem;
};

// The eleven characters of the table and every request the game makes of
// them: speech through `sayText`, the dealer's stock messages, showing with
// the start-up hold and the sign-in rule, the bet and dice gestures, the
// idle gestures on three timers, chatter and thoughts.
class TableCharacters final : public QObject, public CharacterService, private ThoughtStage {
    Q_OBJECT

public:
    using Loader = std::function<LoadedCharacter(const RosterEntry& entry, const QString& path)>;

    TableCharacters(const TableState& table, SoundService& sound, RandomSource& random, Loader loader);
    ~TableCharacters() override;

    // The start-up load: the characters the roster names, from the players
    // folder, each into its slot. Gives the files that could not be loaded;
    // their slots stay empty and the game goes on without them. The table-east
    // figure's file may be left out of the folder without a word.
    std::vector<UnloadedCharacter> load(const QString& playersFolder, std::string_view roster,
                                        const CharacterOptions& options);
    // The walking dealer walks in and the standing dealer takes over; finishes once he stands.
    Task<> walkIn();
    // The idle gestures begin (a seat is taken, a new game starts).
    void startIdleGestures();
    // The thoughts timer and where the thought files lie; `playerName` fills "xxx".
    void startThoughts(const QString& thoughtsFolder, std::string playerName);

    // CharacterVoices. A speech waits for the sound effect playing to end
    // (when one plays, it begins after it, unless the character is stopped first).
    void sayText(const std::string& text, int slot) override;
    Task<> sayAndWait(const std::string& text, int slot, int pauseTenths) override;
    void stopCharacter(int slot) override;
    // What the character says next is an instruction: its words stay in his
    // balloon, through other speech, until `letWordsGo`.
    void keepNextWords(int slot);
    void letWordsGo(int slot);

    // `everySlot` hides the players and the crew.
    void hideCharacter(int slot);
    void moveCharacterHome(int slot);
    // Around a message box in the middle of the screen: the characters that
    // stand there (seats 2 and 3, dealer, boxman) step away and come back.
    void hideCentreCharacters();
    void showCentreCharacters();
    // The sign-in panel is up: the boxman stays away.
    void setSignInShowing(bool showing) { signInShowing_ = showing; }
    // Whether computer shooters may comment before they throw.
    void setCharacterComments(bool on) { options_.characterComments = on; }

    AnimatedCharacter* character(int slot) const;
    const std::string& displayName(int slot) const;

    // CharacterService
    void playBetGesture(int seat) override;
    Task<> playDiceGesture(int seat, const std::string& animation, bool wait) override;
    Task<> shooterChatter(int seat, int point, bool wait) override;
    void showCharacter(int slot) override;
    void suspendThoughts(bool suspended) override;

private:
    // ThoughtStage
    int humanSeat() const override;
    std::string playerName() const override { return playerName_; }
    void think(int seat, const std::string& text) override;

    void playIdle(const IdleGesture& gesture);
    // Says the text once the sound effect has ended; with a pause, finishes
    // once it is said and the pause has passed.
    Task<> speak(std::string text, int slot, int pauseTenths);

    const TableState& table_;
    SoundService& sound_;
    RandomSource& random_;
    Loader loader_;
    std::array<std::unique_ptr<AnimatedCharacter>, characterSlotCount + 1> characters_;
    std::array<std::string, characterSlotCount + 1> displayNames_;
    std::array<int, characterSlotCount + 1> speechRate_{};
    std::array<bool, characterSlotCount + 1> keepNextWords_{};
    // Counts the stops of each character: a speech still waiting for the
    // sound effect is dropped when its character was stopped meanwhile.
    std::array<int, characterSlotCount + 1> stops_{};
    RequestHandle speech_;
    CharacterOptions options_;
    bool startUpHold_ = true;
    bool signInShowing_ = false;
    IdleGestures idle_;
    QTimer crewTimer_;
    QTimer firstThreeTimer_;
    QTimer secondThreeTimer_;
    TableChatter chatter_;
    std::unique_ptr<PlayerThoughts> thoughts_;
    QTimer thoughtsTimer_;
    std::string playerName_;
};

}  // namespace rollwell
