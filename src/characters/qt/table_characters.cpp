/*
 * Owns the table's animated characters, one per slot, and carries out the game's requests of them.
 * load fills the slots from the roster through the given loader. The three idle timers and the
 * thoughts timer run only once started. Speech goes through speak, which waits for the current
 * sound effect and drops itself if its character was stopped meanwhile. Per-slot arrays are
 * indexed by slot 1 to characterSlotCount; in speak an out-of-range slot uses index 0.
 */
#include "characters/qt/table_characters.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include "base/character_slots.h"
#include "engine/table_state.h"
#include "characters/qt/request_wait.h"
#include "kit/qt/flow_waits.h"
#include "kit/qt/sound/sound_effect_end.h"
#include "kit/qt/sound/sound_service.h"

namespace rollwell {

namespace {
constexpr int idleGestureMilliseconds = 4000;
constexpr int thoughtMilliseconds = 10000;
constexpr int defaultSpeechRate = 180;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are trimmed; a text of spaces alone gives an empty string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

TableCharacters::TableCharacters(const TableState& table, SoundService& sound, RandomSource& random, Loader loader)
    : table_(table), sound_(sound), random_(random), loader_(std::move(loader)), chatter_(random) {
    // The three idle timers share one interval, but each fires on its own and picks its gesture
    // from idle_ when it does.
    for (QTimer* timer : {&crewTimer_, &firstThreeTimer_, &secondThreeTimer_}) timer->setInterval(idleGestureMilliseconds);
    connect(&crewTimer_, &QTimer::timeout, this, [this] { playIdle(idle_.nextCrew(random_)); });
    connect(&firstThreeTimer_, &QTimer::timeout, this,
            [this] { playIdle(idle_.nextFirstThree(random_, table_.shooterSeat)); });
    connect(&secondThreeTimer_, &QTimer::timeout, this,
            [this] { playIdle(idle_.nextSecondThree(random_, table_.shooterSeat)); });
    thoughtsTimer_.setInterval(thoughtMilliseconds);
    connect(&thoughtsTimer_, &QTimer::timeout, this, [this] {
        if (thoughts_) thoughts_->timerTick();
    });
}

TableCharacters::~TableCharacters() = default;

std::vector<UnloadedCharacter> TableCharacters::load(const QString& playersFolder, std::string_view roster,
                                                    const CharacterOptions& options) {
    options_ = options;
    std::vector<UnloadedCharacter> unloaded;
    const QDir folder(playersFolder);
    // readRoster always gives a full roster, falling back to the default when the setting is
    // damaged.
    for (const RosterEntry& entry : readRoster(roster)) {
        const auto slot = static_cast<std::size_t>(entry.slot);
        // The seat keeps its player's name even when the figure is missing.
        displayNames_[slot] = entry.displayName;
        const QString path = folder.filePath(QString::fromStdString(entry.fileName));
        // A missing table-east file is skipped without a word; a missing file for any other slot
        // still goes to the loader, whose problem is reported.
        if (entry.slot == tableEastSlot && !QFileInfo::exists(path)) continue;
        LoadedCharacter loaded = loader_(entry, path);
        if (!loaded.character) {
            unloaded.push_back({entry.fileName, std::move(loaded.problem)});
            continue;
        }
        AnimatedCharacter& character = *loaded.character;
        character.setSoundEffectsOn(options.soundEffectsOn);
        const SlotHome& home = slotHome(entry.slot);
        character.moveTo(QPoint(home.x, home.y));
        // The walking dealer is the one figure shown at load; the others appear through later show
        // requests.
        if (entry.slot == walkingDealerSlot) character.show();
        characters_[slot] = std::move(loaded.character);
    }
    return unloaded;
}

Task<> TableCharacters::walkIn() {
    if (AnimatedCharacter* walker = character(walkingDealerSlot)) {
        // Walking is a move: the walk animation plays while he crosses to the dealer's place.
        const SlotHome& dealerHome = slotHome(dealerSlot);
        // The slot is read again after the move, since the figure it held may have been replaced
        // while this task waited.
        co_await requestFinished(*this, walker->moveTo(QPoint(dealerHome.x, dealerHome.y)));
        if (AnimatedCharacter* arrived = character(walkingDealerSlot)) {
            arrived->hide(true);
            // Resetting frees the walking figure, so later calls for the walking-dealer slot find
            // nothing there.
            characters_[walkingDealerSlot].reset();
        }
    }
    if (AnimatedCharacter* dealer = character(dealerSlot)) dealer->show();
}

void TableCharacters::startIdleGestures() {
    for (QTimer* timer : {&crewTimer_, &firstThreeTimer_, &secondThreeTimer_}) timer->start();
}

void TableCharacters::startThoughts(const QString& thoughtsFolder, std::string playerName) {
    playerName_ = std::move(playerName);
    ThoughtStage& stage = *this;
    // The characters act as the thoughts' stage: PlayerThoughts reaches the human seat, the
    // player's name and think through the ThoughtStage overrides.
    thoughts_ = std::make_unique<PlayerThoughts>(thoughtsFolder.toStdString(), stage, random_);
    thoughtsTimer_.start();
}

AnimatedCharacter* TableCharacters::character(int slot) const {
    if (slot < 1 || slot > characterSlotCount) return nullptr;
    return characters_[static_cast<std::size_t>(slot)].get();
}

const std::string& TableCharacters::displayName(int slot) const {
    // An out-of-range slot gets a reference to a static empty name, so the returned reference
    // stays valid.
    static const std::string none;
    if (slot < 1 || slot > characterSlotCount) return none;
    return displayNames_[static_cast<std::size_t>(slot)];
}

// Fire and forget: the speech runs as its own flow with no pause after it.
void TableCharacters::sayText(const std::string& text, int slot) { startFlow(speak(text, slot, 0)); }

Task<> TableCharacters::sayAndWait(const std::string& text, int slot, int pauseTenths) {
    return speak(text, slot, pauseTenths);
}

Task<> TableCharacters::speak(std::string text, int slot, int pauseTenths) {
    const bool known = slot >= 1 && slot <= characterSlotCount;
    const auto index = static_cast<std::size_t>(known ? slot : 0);
    // Taken at once: a speech asked for meanwhile is not the instruction.
    const bool keepWords = known && std::exchange(keepNextWords_[index], false);
    // The stop count before the wait. A stopCharacter on this slot during the wait raises it, and
    // the speech is then dropped.
    const int stopsBefore = stops_[index];
    co_await soundEffectEnd(sound_, *this);
    if (stops_[index] != stopsBefore) co_return;
    AnimatedCharacter* speaker = character(slot);
    if (text.empty() || speaker == nullptr) co_return;
    speaker->show();
    int& rate = speechRate_[index];
    // The rate is fixed by the slot's first speech: the character's own speed, or 180 when it
    // reports none. It is kept for later speeches.
    if (rate < 1) rate = speaker->speed() > 0 ? speaker->speed() : defaultSpeechRate;
    // The rate goes in as a leading tag: rate 180 and "Hello" give "\spd=180\Hello", with
    // surrounding spaces trimmed.
    const QString words = QString::fromStdString(trimmed("\\spd=" + std::to_string(rate) + "\\" + text));
    // speech_ holds the latest speech of any character, not just this slot's, which is what the
    // wait below follows.
    speech_ = keepWords ? speaker->speakAndKeepWords(words) : speaker->speak(words);
    // Without a pause the task ends as soon as the speech starts. With one, it waits for the
    // latest speech to finish.
    if (pauseTenths <= 0) co_return;
    // A speech asked for meanwhile replaces the one this wait follows.
    while (speech_ && !speech_->finished()) co_await requestFinished(*this, speech_);
    // An interrupted speech ends the wait without the pause.
    if (speech_ && speech_->status() == RequestStatus::interrupted) co_return;
    // Tenths become milliseconds: a pause of 5 is a 500 ms game delay.
    co_await gameDelay(*this, pauseTenths * 100);
}

void TableCharacters::keepNextWords(int slot) {
    if (slot >= 1 && slot <= characterSlotCount) keepNextWords_[static_cast<std::size_t>(slot)] = true;
}

void TableCharacters::letWordsGo(int slot) {
    if (slot >= 1 && slot <= characterSlotCount) keepNextWords_[static_cast<std::size_t>(slot)] = false;
    if (AnimatedCharacter* c = character(slot)) c->letWordsGo();
}

void TableCharacters::showCharacter(int slot) {
    // Until the boxman is first asked to show, show requests for the dealer and boxman are
    // ignored. That boxman request is ignored too, but it ends the hold.
    if (startUpHold_ && (slot == dealerSlot || slot == boxmanSlot)) {
        if (slot == boxmanSlot) startUpHold_ = false;
        return;
    }
    if (signInShowing_ && slot == boxmanSlot) return;
    if (AnimatedCharacter* c = character(slot)) c->show();
}

void TableCharacters::hideCharacter(int slot) {
    // everySlot covers firstSeatSlot through stickmanSlot, the players and the crew.
    const int first = slot == everySlot ? firstSeatSlot : slot;
    const int last = slot == everySlot ? stickmanSlot : slot;
    for (int s = first; s <= last; ++s) {
        if (AnimatedCharacter* c = character(s)) {
            c->stopAll();
            c->hide(false);
        }
    }
}

void TableCharacters::moveCharacterHome(int slot) {
    if (AnimatedCharacter* c = character(slot)) c->moveTo(QPoint(slotHome(slot).x, slotHome(slot).y));
}

void TableCharacters::stopCharacter(int slot) {
    if (slot == everySlot) {
        // Each slot in the range goes through the single-slot path, so every stop count is raised
        // as well.
        for (int s = firstSeatSlot; s <= stickmanSlot; ++s) stopCharacter(s);
        return;
    }
    // Raising the stop count drops any speech of this slot still waiting for a sound effect.
    if (slot >= 1 && slot <= characterSlotCount) ++stops_[static_cast<std::size_t>(slot)];
    if (AnimatedCharacter* c = character(slot)) c->stopAll();
}

namespace {
constexpr std::array<int, 4> centreSlots{2, 3, dealerSlot, boxmanSlot};
}

void TableCharacters::hideCentreCharacters() {
    // Hiding goes through hideCharacter, so each centre figure is also stopped.
    for (int slot : centreSlots) hideCharacter(slot);
}

void TableCharacters::showCentreCharacters() {
    for (int slot : centreSlots) {
        // This bypasses showCharacter, so the start-up hold does not apply here; only the sign-in
        // rule keeps the boxman away.
        if (slot == boxmanSlot && signInShowing_) continue;
        if (AnimatedCharacter* c = character(slot)) c->show();
    }
}

void TableCharacters::playBetGesture(int seat) {
    if (AnimatedCharacter* c = character(seatSlot(seat))) {
        // Whatever the seat's figure is doing is stopped, so the bet gesture starts at once.
        c->stopAll();
        c->play("bet");
    }
}

Task<> TableCharacters::playDiceGesture(int seat, const std::string& animation, bool wait) {
    AnimatedCharacter* shooter = character(seatSlot(seat));
    if (shooter == nullptr) co_return;
    const RequestHandle gesture = shooter->play(QString::fromStdString(animation));
    // Without wait the gesture plays on and the task ends at once.
    if (wait) co_await requestFinished(*this, gesture);
}

Task<> TableCharacters::shooterChatter(int seat, int point, bool wait) {
    const std::string line = chatter_.shooterLine(point, options_.characterComments);
    if (line.empty()) co_return;
    // When waiting, the line is spoken with a pause of one tenth, so the task ends 100 ms after
    // the line finishes.
    if (wait)
        co_await speak(line, seatSlot(seat), 1);
    else
        sayText(line, seatSlot(seat));
}

void TableCharacters::suspendThoughts(bool suspended) {
    if (thoughts_) thoughts_->setSuspended(suspended);
}

int TableCharacters::humanSeat() const { return table_.humanSeat; }

void TableCharacters::think(int seat, const std::string& text) {
    if (AnimatedCharacter* c = character(seatSlot(seat))) c->think(QString::fromStdString(text));
}

void TableCharacters::playIdle(const IdleGesture& gesture) {
    if (AnimatedCharacter* c = character(gesture.slot)) c->play(QString::fromStdString(gesture.animation));
}

}  // namespace rollwell
