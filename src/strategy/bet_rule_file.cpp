/*
 * Reads one [[bet]] table of a strategy file into a BetRule and writes each mistake to
 * FileMistakes at its place in the file. readBetRule makes a BetReader, which reads the kind
 * first, then the numbers, units, timing, and press and progression, in that order, because later
 * checks read what earlier steps set. Once the kind is known, every step runs even after a
 * mistake, so all of a table's mistakes are reported together. The rule comes back only when none
 * was found. The word tables and small readers above turn values into number sets, come-bet ranges
 * and settings.
 */
#include "strategy/bet_rule_file.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/money_limits.h"
#include "strategy/bet_words.h"
#include "strategy/nearest_word.h"
#include "strategy/number_groups.h"

namespace rollwell {
namespace {

// betKeysText names these same keys in a message, so the two must list the same words.
constexpr std::array<std::string_view, 12> betKeys{
    "kind",      "numbers", "but_point",          "units",           "when",        "point",
    "come_bets", "press",   "back_to_base_after", "take_down_after", "progression", "cap"};
constexpr std::string_view betKeysText =
    "a [[bet]]'s keys are kind, numbers, but_point, units, when, point, come_bets, press, back_to_base_after, "
    "take_down_after, progression and cap";

// Counts of hits and units: far beyond any session, well inside an int.
constexpr long long mostHits = 1000;
constexpr long long mostUnits = largestAmountDollars;

// Each table pairs a word the file may use with the setting it picks, for wordOf.
constexpr std::array<std::pair<std::string_view, BetWhen::Phase>, 3> phases{
    {{"come-out", BetWhen::Phase::comeOut}, {"point-on", BetWhen::Phase::pointOn}, {"any", BetWhen::Phase::anyRoll}}};
constexpr std::array<std::pair<std::string_view, Press::Way>, 3> presses{
    {{"add-unit", Press::Way::addUnit}, {"double", Press::Way::double_}, {"none", Press::Way::none}}};
constexpr std::array<std::pair<std::string_view, Progression::Way>, 2> progressions{
    {{"martingale", Progression::Way::martingale}, {"none", Progression::Way::none}}};

// The words for some of the box numbers; each may end "-but-point".
struct NumbersWord {
    std::string_view word;
    std::array<bool, 6> numbers;
};
// The flags fill NumberSet::numbers, indexed the same way numberIndexOf indexes a listed number.
constexpr std::array<NumbersWord, 3> numbersWords{{{"all", {true, true, true, true, true, true}},
                                                   {"inside", {false, true, true, true, true, false}},
                                                   {"outside", {true, true, false, false, true, true}}}};
constexpr std::string_view butPoint = "-but-point";
constexpr std::string_view numbersChoices =
    "a list of box numbers such as [6, 8], or 'all', 'inside' or 'outside', each of which may end '-but-point'";

std::string numbersWanted(const toml::node& value) {
    return "numbers wants " + std::string(numbersChoices) + ", not " + described(value);
}

std::string quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

std::optional<NumberSet> numbersFromWord(const toml::node& value, std::string_view word, FileMistakes& mistakes) {
    NumberSet set;
    // The size check means a bare "-but-point" is not stripped to an empty word. It matches
    // nothing and is reported. Example: "inside-but-point" sets exceptPoint and looks up "inside".
    if (word.size() > butPoint.size() && word.ends_with(butPoint)) {
        set.exceptPoint = true;
        word.remove_suffix(butPoint.size());
    }
    for (const NumbersWord& w : numbersWords)
        if (w.word == word) {
            set.numbers = w.numbers;
            return set;
        }
    mistakes.at(value.source(), numbersWanted(value));
    return std::nullopt;
}

// The box number a value names; -1 for anything else.
int boxNumberIn(const toml::node& value) {
    const auto* number = value.as_integer();
    // The 4-to-10 check comes before the cast to int, so a large 64-bit value cannot wrap onto a
    // box number.
    if (number == nullptr || number->get() < 4 || number->get() > 10) return -1;
    return isBoxNumber(static_cast<int>(number->get())) ? static_cast<int>(number->get()) : -1;
}

std::optional<NumberSet> numbersFromList(const toml::array& list, FileMistakes& mistakes) {
    if (list.empty()) {
        mistakes.at(list.source(), "numbers is empty: name at least one box number");
        return std::nullopt;
    }
    NumberSet set;
    bool fine = true;
    // Every entry is checked, even after a bad one, so each wrong or repeated number gets its own
    // message. Any one of them drops the whole set.
    for (const toml::node& entry : list) {
        const int index = numberIndexOf(boxNumberIn(entry));
        if (index < 0) {
            mistakes.at(entry.source(), "numbers holds the box numbers 4, 5, 6, 8, 9 and 10, not " + described(entry));
            fine = false;
        } else if (set.numbers[static_cast<std::size_t>(index)]) {
            mistakes.at(entry.source(), described(entry) + " is in numbers twice");
            fine = false;
        } else {
            set.numbers[static_cast<std::size_t>(index)] = true;
        }
    }
    return fine ? std::optional(set) : std::nullopt;
}

// The hard ways are only on the even numbers: a word leaves out 5 and 9, a list may not name them.
bool keepToHardWays(NumberSet& set, const toml::node& value, FileMistakes& mistakes) {
    // Indices 1 and 4 are 5 and 9. A word loses them without a message. A list naming one is
    // refused with a message at that entry, and the first such index ends the check with false.
    for (int i : {1, 4}) {
        if (!set.numbers[static_cast<std::size_t>(i)]) continue;
        if (const auto* list = value.as_array()) {
            for (const toml::node& entry : *list)
                if (const auto* n = entry.as_integer();
                    n != nullptr && n->get() == boxNumbers[static_cast<std::size_t>(i)])
                    mistakes.at(entry.source(), "the hard ways are 4, 6, 8 and 10, not " + described(entry));
            return false;
        }
        set.numbers[static_cast<std::size_t>(i)] = false;
    }
    return true;
}

// come_bets: a count ("2") or a range ("0-1") of 0 to 6.
std::optional<std::pair<int, int>> comeBetsRange(const toml::node& value, FileMistakes& mistakes) {
    // Examples: 2 gives (2, 2); "0-1" gives (0, 1); "3-1" is reported as running backwards; "2"
    // written as text has no dash and gets this general message. The second number must end the
    // text, so "0-1x" is refused.
    const std::string wanted = "come_bets wants a count from 0 to 6 or a range such as '0-1', not " + described(value);
    if (const auto* count = value.as_integer()) {
        if (count->get() >= 0 && count->get() <= 6)
            return std::pair(static_cast<int>(count->get()), static_cast<int>(count->get()));
    } else if (const auto* range = value.as_string()) {
        const std::string& s = range->get();
        int fewest = -1;
        int most = -1;
        const char* end = s.data() + s.size();
        const auto first = std::from_chars(s.data(), end, fewest);
        if (first.ec == std::errc{} && first.ptr != end && *first.ptr == '-') {
            const auto second = std::from_chars(first.ptr + 1, end, most);
            if (second.ec == std::errc{} && second.ptr == end && fewest >= 0 && most >= 0 && most <= 6) {
                if (fewest <= most) return std::pair(fewest, most);
                mistakes.at(value.source(), "come_bets '" + s + "' runs backwards; write the fewer first");
                return std::nullopt;
            }
        }
    }
    mistakes.at(value.source(), wanted);
    return std::nullopt;
}

// The bets a player may take down at this table: place, buy and lay bets.
bool mayBeTakenDown(BetKind kind) {
    // take_down_after is refused for every other family.
    const Family f = factsOf(kind).family;
    return f == Family::place || f == Family::buy || f == Family::layNo;
}

class BetReader {
public:
    BetReader(const toml::table& bet, FileMistakes& mistakes) : bet_(bet), mistakes_(mistakes) {}

    // Only a missing or unreadable kind stops the read early. A computer draw takes its own path,
    // since it allows no other key.
    std::optional<BetRule> read(std::span<const KeyHome> elsewhere) {
        checkKeys(bet_, betKeys, " in a [[bet]]", betKeysText, elsewhere, mistakes_);
        // The line where the table begins is kept with the rule.
        rule_.line = static_cast<int>(bet_.source().begin.line);
        const std::optional<BetWord> word = kindWord();
        if (!word) return std::nullopt;
        if (word->names == BetWord::Names::computerDraw) return computerDraw();
        rule_.kind = word->kind;
        // The order below matters. readNumbers and readWhen read the kind and numberGroup set
        // here, and the cap check in readPressAndProgression compares against the units readUnits
        // set.
        rule_.numberGroup = word->names == BetWord::Names::numberGroup;
        readNumbers();
        readUnits();
        readWhen();
        readPressAndProgression();
        return fine_ ? std::optional(rule_) : std::nullopt;
    }

private:
    const toml::node* value(std::string_view key) const { return bet_.get(key); }

    // Records a mistake at the value it concerns and marks the rule unusable.
    void wrong(const toml::node& where, std::string message) {
        mistakes_.at(where.source(), std::move(message));
        fine_ = false;
    }
    template <typename T>
    T took(std::optional<T> read, T otherwise) {
        if (!read) fine_ = false;
        return read.value_or(otherwise);
    }

    // Returns nothing without touching fine_. read then returns at once, so no other key of the
    // table is checked.
    std::optional<BetWord> kindWord() {
        const toml::node* kind = value("kind");
        if (kind == nullptr) {
            mistakes_.at(bet_.source(), "this [[bet]] has no kind: add kind = \"pass\" or another bet");
            return std::nullopt;
        }
        const std::optional<std::string> typed = text(*kind, "kind", mistakes_);
        if (!typed) return std::nullopt;
        if (const std::optional<BetWord> word = betWordNamed(*typed)) {
            // The word as typed is kept to quote back in later messages.
            kindWord_ = *typed;
            return word;
        }
        // Words naming odds get their own explanation instead of a suggestion.
        if (namesOdds(*typed)) {
            mistakes_.at(kind->source(),
                         "the odds are not a bet of their own: they ride behind the line bets with "
                         "take_odds = true or lay_odds = true, at the strategy's odds");
            return std::nullopt;
        }
        std::string message = "unknown bet " + quoted(*typed);
        std::vector<std::string_view> words;
        for (const BetKindFacts& f : betCatalogue()) words.push_back(f.name);
        for (std::string_view w : {"place", "buy", "lay", "hard", "computer"}) words.push_back(w);
        // The suggestion is drawn from the catalogue's names plus the group words. None is offered
        // when nothing is near or when the nearest word names odds, which are not a bet.
        if (const std::string_view meant = nearestWord(*typed, words); !meant.empty() && !namesOdds(meant))
            message += "; did you mean " + quoted(meant) + "? The bets are ";
        else
            message += "; the bets are ";
        mistakes_.at(kind->source(), message + betWordsText());
        return std::nullopt;
    }

    std::optional<BetRule> computerDraw() {
        // Every key besides kind is reported, each at its own value, before the rule is refused.
        for (const auto& [key, v] : bet_)
            if (key.str() != "kind")
                wrong(v, "kind = \"computer\" draws its bets as the computer players do: " + std::string(key.str()) +
                             " has no place beside it");
        rule_.computerDraw = true;
        return fine_ ? std::optional(rule_) : std::nullopt;
    }

    void readNumbers() {
        const toml::node* numbers = value("numbers");
        const toml::node* exceptPoint = value("but_point");
        // For a single bet, numbers and but_point are each reported where given.
        if (!rule_.numberGroup) {
            for (const toml::node* given : {numbers, exceptPoint})
                if (given != nullptr)
                    wrong(*given, quoted(kindWord_) +
                                      " is one bet and takes no numbers; numbers go with the groups "
                                      "place, buy, lay and hard");
            return;
        }
        if (numbers == nullptr) {
            // With numbers absent, the message goes at kind, which kindWord has already found.
            wrong(*value("kind"), "kind = \"" + kindWord_ + "\" needs its numbers: " + std::string(numbersChoices));
            return;
        }
        std::optional<NumberSet> set;
        // A value that is neither text nor a list is reported here. set stays empty, and the read
        // fails just below.
        if (const auto* word = numbers->as_string())
            set = numbersFromWord(*numbers, word->get(), mistakes_);
        else if (const auto* list = numbers->as_array())
            set = numbersFromList(*list, mistakes_);
        else
            mistakes_.at(numbers->source(), numbersWanted(*numbers));
        if (!set) {
            fine_ = false;
            return;
        }
        // A list naming 5 or 9 fails the hard ways; a word simply drops them.
        if (rule_.kind == BetKind::hard4 && !keepToHardWays(*set, *numbers, mistakes_)) fine_ = false;
        if (exceptPoint != nullptr) {
            // With a word, the point is left out by the "-but-point" ending, so a separate
            // but_point beside it is refused.
            if (numbers->is_string())
                wrong(*exceptPoint, "but_point goes with a list of numbers; with a word, end it in '-but-point'");
            else
                set->exceptPoint = took(truth(*exceptPoint, "but_point", mistakes_), false);
        }
        rule_.numbers = *set;
    }

    void readUnits() {
        // Without units the rule keeps its default. A value that cannot be read falls back to 1.
        if (const toml::node* units = value("units"))
            rule_.units = static_cast<int>(took(wholeNumber(*units, "units", 1, mostUnits, mistakes_), 1LL));
    }

    void readWhen() {
        const toml::node* when = value("when");
        const bool lineOnComeOut = rule_.kind == BetKind::pass || rule_.kind == BetKind::dontPass;
        const bool lineOnPoint = rule_.kind == BetKind::come || rule_.kind == BetKind::dontCome;
        // A pass line bet is made only on a come-out, a come bet only while a point is on.
        rule_.when.phase = lineOnComeOut ? BetWhen::Phase::comeOut
                           : lineOnPoint ? BetWhen::Phase::pointOn
                                         : BetWhen::Phase::anyRoll;
        // whenRead stays true when there is no when key, so point is checked against the kind's
        // own phase. A come bet may therefore name a point with no when.
        bool whenRead = true;
        if (when != nullptr) {
            const std::optional<BetWhen::Phase> phase = wordOf<BetWhen::Phase>(*when, "when", phases, mistakes_);
            whenRead = phase.has_value();
            if (!phase) {
                fine_ = false;
            } else if (lineOnComeOut && *phase == BetWhen::Phase::pointOn) {
                wrong(*when, quoted(kindWord_) + " is made on the come-out only: when = \"come-out\"");
            } else if (lineOnPoint && *phase == BetWhen::Phase::comeOut) {
                wrong(*when, quoted(kindWord_) + " is made only while a point is on: when = \"point-on\"");
            } else if (*phase != BetWhen::Phase::anyRoll) {
                rule_.when.phase = *phase;
            }
        }
        // point is skipped when when could not be read, so one mistake does not bring a second.
        if (const toml::node* point = value("point"); point != nullptr && whenRead) {
            const int number = boxNumberIn(*point);
            // Example: kind "come" with point = 6 needs no when, and ruleHoldsAt then lets it bet
            // only while 6 is the point.
            if (rule_.when.phase != BetWhen::Phase::pointOn)
                wrong(*point, "point goes with when = \"point-on\"");
            else if (number < 0)
                wrong(*point, "point wants a box number 4, 5, 6, 8, 9 or 10, not " + described(*point));
            else
                rule_.when.point = number;
        }
        if (const toml::node* comeBets = value("come_bets")) {
            // Both ends of the range are kept. A single count such as 2 becomes 2 to 2.
            if (const auto range = comeBetsRange(*comeBets, mistakes_)) {
                rule_.when.fewestComeBets = range->first;
                rule_.when.mostComeBets = range->second;
            } else {
                fine_ = false;
            }
        }
    }

    void readPressAndProgression() {
        const toml::node* press = value("press");
        const toml::node* back = value("back_to_base_after");
        const toml::node* down = value("take_down_after");
        const toml::node* progression = value("progression");
        const toml::node* cap = value("cap");
        if (press != nullptr)
            rule_.press.way = took(wordOf<Press::Way>(*press, "press", presses, mistakes_), Press::Way::none);
        // 0 is accepted. Because legWon acts only on counts above 0, a 0 never returns the stake
        // to base. This check follows the press read so it can see whether a press was set.
        if (back != nullptr) {
            rule_.press.backToBaseAfterHits =
                static_cast<int>(took(wholeNumber(*back, "back_to_base_after", 0, mostHits, mistakes_), 0LL));
            if (press == nullptr || rule_.press.way == Press::Way::none)
                wrong(*back, "back_to_base_after undoes a press: it goes with press = \"add-unit\" or \"double\"");
        }
        // take_down_after = 0 likewise never takes the bet down, since legWon needs a count above
        // 0.
        if (down != nullptr) {
            rule_.takeDownAfterHits =
                static_cast<int>(took(wholeNumber(*down, "take_down_after", 0, mostHits, mistakes_), 0LL));
            if (!mayBeTakenDown(rule_.kind))
                wrong(*down, "take_down_after goes with the bets the table lets you take down, place, buy and lay; " +
                                 quoted(kindWord_) + " stays until it is decided");
        }
        if (progression != nullptr)
            rule_.progression.way = took(wordOf<Progression::Way>(*progression, "progression", progressions, mistakes_),
                                         Progression::Way::none);
        const bool pressed = rule_.press.way != Press::Way::none;
        const bool progressed = rule_.progression.way != Progression::Way::none;
        // Both are refused together: a press moves the stake after wins, a progression after
        // losses.
        if (pressed && progressed)
            wrong(*progression, "a bet takes a press (after a win) or a progression (after a loss), not both");
        if (cap != nullptr) {
            // A cap that cannot be read falls back to 0. The capUnits != 0 test below keeps that
            // from bringing a second message about the units.
            rule_.progression.capUnits = static_cast<int>(took(wholeNumber(*cap, "cap", 1, mostUnits, mistakes_), 0LL));
            // Example: units = 5 with cap = 3 is refused, because legLost would hold the stake at
            // 5 whatever the cap.
            if (!progressed)
                wrong(*cap,
                      "cap is the most a progression raises the bet to: it goes with progression = \"martingale\"");
            else if (rule_.progression.capUnits != 0 && rule_.progression.capUnits < rule_.units)
                wrong(*cap, "cap " + std::to_string(rule_.progression.capUnits) + " is below the bet's own " +
                                std::to_string(rule_.units) + " units");
        }
    }

    const toml::table& bet_;
    FileMistakes& mistakes_;
    BetRule rule_;
    std::string kindWord_;
    bool fine_ = true;
};

}  // namespace

std::span<const std::string_view> betRuleKeys() {
    return betKeys;
}

// A fresh reader for each table, so no state carries from one [[bet]] to the next.
std::optional<BetRule> readBetRule(const toml::table& bet, std::span<const KeyHome> elsewhere, FileMistakes& mistakes) {
    return BetReader(bet, mistakes).read(elsewhere);
}

}  // namespace rollwell
