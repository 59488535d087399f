/*
 * Turns a TOML text into a Strategy, or into the first mistake found in it. readStrategy parses
 * the text with toml++ and turns a parse error into a message a player can act on. StrategyReader
 * then reads the top keys, [stop] and each [[bet]] into one Strategy, noting every mistake in a
 * shared FileMistakes instead of stopping at the first. The checks across keys run only when
 * reading found no mistake: bet amounts against the unit, odds against the table and the bets, and
 * the rules against each other. Any mistake means no strategy is returned. readStrategyFile first
 * reads the file, holding it to a largest size.
 */
#include "strategy/strategy_file.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "base/plain_file.h"
#include "engine/money_limits.h"
#include "strategy/bet_rule_clash.h"
#include "strategy/bet_rule_file.h"
#include "strategy/bet_words.h"
#include "strategy/toml_values.h"

namespace rollwell {
namespace {

constexpr std::array<std::string_view, 9> topKeys{"name",     "table",           "odds", "unit", "take_odds",
                                                  "lay_odds", "stop_when_short", "stop", "bet"};
// The player sees this text in place of the array, so it must name the same keys as topKeys.
constexpr std::string_view topKeysText =
    "the keys are name, table, odds, unit, take_odds, lay_odds and stop_when_short, then [stop] and the [[bet]]s";
constexpr std::array<std::string_view, 4> stopKeys{"win_goal", "loss_limit", "rolls", "shooters"};
constexpr std::string_view stopKeysText = "[stop]'s keys are win_goal, loss_limit, rolls and shooters";

// These are the homes a misplaced key is pointed to, paired with each home's keys in homesBut.
constexpr std::string_view atTop = "at the top of the file, before any [stop] or [[bet]]";
constexpr std::string_view underStop = "under [stop]";
constexpr std::string_view inABet = "in a [[bet]]";

// Far more than a file of a few dozen bets needs; a larger one is not a strategy.
constexpr std::size_t largestFile = 1 << 20;
// A session's length, in rolls or shooters: beyond any the simulator plays.
constexpr long long mostRolls = 1'000'000'000;

constexpr std::array<std::pair<std::string_view, TableKind>, 2> tables{
    {{"rollwell", TableKind::rollwell}, {"casino", TableKind::casino}}};

// Puts a comma before each group of three digits from the right: 1234567 gives "1234567", then
// "1234,567", then "1,234,567", so "$1,234,567".
std::string dollars(long long amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return "$" + digits;
}

// toml++ says "Error while parsing key-value pair: expected ..."; a player
// needs what to write.
std::string notTomlMessage(std::string_view description) {
    if (description.find("could not determine value type") != std::string_view::npos)
        return "this value is not one TOML knows: text goes in quotes (kind = \"pass\"), numbers and true or false "
               "without";
    constexpr std::string_view prefix = "Error while parsing ";
    // "Error while parsing key-value pair: expected ..." becomes "this is not TOML as written:
    // key-value pair: expected ...".
    if (description.starts_with(prefix)) description.remove_prefix(prefix.size());
    return "this is not TOML as written: " + std::string(description);
}

class StrategyReader {
public:
    StrategyReader(const toml::table& file, FileMistakes& mistakes) : file_(file), mistakes_(mistakes) {}

    std::optional<Strategy> read() {
        // Keys in no home are flagged first; each reader below then reads what it can, and
        // mistakes from all of them are collected.
        checkKeys(file_, topKeys, "", topKeysText, homesBut(atTop), mistakes_);
        readName();
        readTableAndOdds();
        readMoney();
        readStop();
        readBets();
        if (mistakes_.any()) return std::nullopt;
        // The checks across keys run only once every key has read without a mistake, so they judge
        // only values as written.
        checkAmounts();
        checkOdds();
        checkRules();
        if (mistakes_.any()) return std::nullopt;
        return strategy_;
    }

private:
    // Where the keys of the file's other tables go, for a key written in `home`.
    static std::vector<KeyHome> homesBut(std::string_view home) {
        std::vector<KeyHome> homes;
        // A key found in the wrong table is pointed to whichever of the other two homes lists it.
        for (const KeyHome& h : {KeyHome{topKeys, atTop}, KeyHome{stopKeys, underStop}, KeyHome{betRuleKeys(), inABet}})
            if (h.home != home) homes.push_back(h);
        return homes;
    }

    void readName() {
        const toml::node* name = file_.get("name");
        if (name == nullptr) {
            mistakes_.inFile("the strategy has no name: add name = \"...\" " + std::string(atTop));
            return;
        }
        const std::optional<std::string> given = text(*name, "name", mistakes_);
        if (!given) return;
        // A name of only spaces and tabs counts as empty, and a line break in it is refused; in
        // both cases the name is left unset.
        if (given->find_first_not_of(" \t") == std::string::npos)
            mistakes_.at(name->source(), "name is empty: give the strategy a name to show in the results");
        else if (given->find_first_of("\r\n") != std::string::npos)
            mistakes_.at(name->source(), "name is one line of text");
        else
            strategy_.name = *given;
    }

    void readTableAndOdds() {
        if (const toml::node* table = file_.get("table"))
            strategy_.table = wordOf<TableKind>(*table, "table", tables, mistakes_).value_or(TableKind::rollwell);
        if (const toml::node* odds = file_.get("odds")) {
            const std::optional<std::string> given = text(*odds, "odds", mistakes_);
            if (!given) return;
            std::vector<std::string_view> words;
            for (OddsMultiple m : everyOddsMultiple) {
                words.push_back(oddsMultipleWord(m));
                // A multiple may be written either as its word or as its text. The list of words
                // is complete only when nothing matches, which is the only time the message uses
                // it.
                if (*given == oddsMultipleWord(m) || *given == oddsMultipleText(m)) {
                    strategy_.odds = m;
                    return;
                }
            }
            mistakes_.at(odds->source(), unknownWordMessage("odds", *given, words));
        }
    }

    void readMoney() {
        if (const toml::node* unit = file_.get("unit"))
            strategy_.unitDollars =
                static_cast<int>(wholeNumber(*unit, "unit", 1, largestAmountDollars, mistakes_).value_or(1));
        // Member pointers let one loop read all three switches; a value that does not read leaves
        // the switch false.
        const std::array<std::pair<std::string_view, bool Strategy::*>, 3> switches{
            {{"take_odds", &Strategy::takeOdds},
             {"lay_odds", &Strategy::layOdds},
             {"stop_when_short", &Strategy::stopWhenShort}}};
        for (const auto& [key, member] : switches)
            if (const toml::node* value = file_.get(key))
                strategy_.*member = truth(*value, key, mistakes_).value_or(false);
    }

    void readStop() {
        const toml::node* stop = file_.get("stop");
        if (stop == nullptr) return;
        const toml::table* rules = stop->as_table();
        if (rules == nullptr) {
            mistakes_.at(stop->source(), "stop is a table: write [stop] on a line of its own and its keys under it");
            return;
        }
        checkKeys(*rules, stopKeys, " in [stop]", stopKeysText, homesBut(underStop), mistakes_);
        StopRules& s = strategy_.stop;
        // Percentages run from 1 to 1000 and counts from 1 to mostRolls; a value out of range
        // leaves its optional empty, so that stop rule never applies.
        const auto percent = [&](std::string_view key, std::optional<int>& into) {
            if (const toml::node* v = rules->get(key))
                if (const auto n = wholeNumber(*v, key, 1, 1000, mistakes_)) into = static_cast<int>(*n);
        };
        const auto count = [&](std::string_view key, std::optional<long>& into) {
            if (const toml::node* v = rules->get(key))
                if (const auto n = wholeNumber(*v, key, 1, mostRolls, mistakes_)) into = static_cast<long>(*n);
        };
        percent("win_goal", s.winGoalPercent);
        percent("loss_limit", s.lossLimitPercent);
        count("rolls", s.rolls);
        count("shooters", s.shooters);
    }

    void readBets() {
        const toml::node* bets = file_.get("bet");
        if (bets == nullptr) {
            mistakes_.inFile("the strategy has no bets: add a [[bet]] with its kind, such as kind = \"pass\"");
            return;
        }
        const toml::array* list = bets->as_array();
        // A single [bet] table, or an array that holds anything but tables, is refused here.
        if (list == nullptr || !list->is_array_of_tables()) {
            mistakes_.at(bets->source(), "each bet is a table of its own headed [[bet]], with two brackets");
            return;
        }
        for (const toml::node& bet : *list)
            if (std::optional<BetRule> rule = readBetRule(*bet.as_table(), homesBut(inABet), mistakes_)) {
                strategy_.bets.push_back(*rule);
                betTables_.push_back(bet.as_table());
            }
    }

    // A bet of units of the strategy's unit is at most what the table takes on one bet.
    void checkAmounts() {
        for (std::size_t i = 0; i < strategy_.bets.size(); ++i) {
            const BetRule& rule = strategy_.bets[i];
            for (const auto& [key, units] :
                 {std::pair{"units", rule.units}, std::pair{"cap", rule.progression.capUnits}}) {
                // For example, units 50 of a $100 unit make a bet of $5,000, which is then held to
                // the table's largest.
                const long long amount = static_cast<long long>(units) * strategy_.unitDollars;
                if (amount <= largestAmountDollars) continue;
                const toml::node* where = betTables_[i]->get(key);
                // When the key is not written in the bet, the mistake points at the bet's table.
                mistakes_.at(where != nullptr ? where->source() : betTables_[i]->source(),
                             std::string(key) + " " + std::to_string(units) + " of the unit " +
                                 dollars(strategy_.unitDollars) + " is a bet of " + dollars(amount) +
                                 ", more than the table takes (" + dollars(largestAmountDollars) + ")");
            }
        }
    }

    void checkOdds() {
        const OddsMultiple largest = tableRulesOf(strategy_.table).largestOdds;
        if (strategy_.odds > largest)
            mistakes_.at(file_.get("odds")->source(), "the " + std::string(tableTitle(strategy_.table)) +
                                                          "'s odds go up to " + std::string(oddsMultipleWord(largest)) +
                                                          ", not " + std::string(oddsMultipleWord(strategy_.odds)));
        const std::vector<BetRule>& rules = strategy_.bets;
        // A computer draw makes either odds switch a mistake; otherwise a switch needs some plain
        // rule that makes the matching line bet.
        const bool computer = std::any_of(rules.begin(), rules.end(), [](const BetRule& r) { return r.computerDraw; });
        const auto makes = [&](BetKind a, BetKind b) {
            return std::any_of(rules.begin(), rules.end(), [&](const BetRule& r) {
                // Number groups and computer draws do not count as rules that make a line bet
                // here.
                return !r.computerDraw && !r.numberGroup && (r.kind == a || r.kind == b);
            });
        };
        const std::array<std::tuple<std::string_view, bool, bool>, 2> odds{
            {{"take_odds", strategy_.takeOdds, makes(BetKind::pass, BetKind::come)},
             {"lay_odds", strategy_.layOdds, makes(BetKind::dontPass, BetKind::dontCome)}}};
        for (const auto& [key, wanted, behind] : odds) {
            if (!wanted) continue;
            if (computer)
                mistakes_.at(file_.get(key)->source(), "the computer players take their own odds: " + std::string(key) +
                                                           " has no place beside their draw");
            else if (!behind)
                mistakes_.at(file_.get(key)->source(),
                             std::string(key) + " puts odds behind " +
                                 (key == "take_odds" ? "pass and come bets" : "don't pass and don't come bets") +
                                 ", and no [[bet]] makes one");
        }
    }

    void checkRules() {
        const std::vector<BetRule>& rules = strategy_.bets;
        const auto computer = std::find_if(rules.begin(), rules.end(), [](const BetRule& r) { return r.computerDraw; });
        // A computer draw must be the only rule. The other rule named is the first one that is not
        // the draw, and the mistake is reported at the later line of the two.
        if (computer != rules.end() && rules.size() > 1) {
            const BetRule& other = rules[computer == rules.begin() ? 1 : 0];
            mistakes_.atLine(std::max(computer->line, other.line),
                             "kind = \"computer\" bets as the computer players do, and is then the strategy's only "
                             "[[bet]]");
            return;
        }
        // Only the first clash is reported, at the later rule's line, naming the earlier rule's
        // line.
        if (const std::optional<BetRuleClash> clash = firstClash(rules))
            mistakes_.atLine(rules[clash->later].line,
                             "this [[bet]] and the one on line " + std::to_string(rules[clash->earlier].line) +
                                 " would both keep up a " + std::string(betWordOf(clash->kind, false)) +
                                 " bet on the same roll; give them whens that never meet");
    }

    const toml::table& file_;
    FileMistakes& mistakes_;
    Strategy strategy_;
    std::vector<const toml::table*> betTables_;
};

}  // namespace

std::string StrategyFileError::text() const {
    std::string where = source;
    if (line > 0) {
        where += (where.empty() ? "line " : ", line ") + std::to_string(line);
        if (column > 0) where += ", column " + std::to_string(column);
    }
    return where.empty() ? message : where + ": " + message;
}

StrategyRead readStrategy(std::string_view text, std::string_view sourceName) {
    FileMistakes mistakes;
    toml::table file;
    try {
        file = toml::parse(text, sourceName);
    } catch (const toml::parse_error& error) {
        mistakes.at(error.source(), notTomlMessage(error.description()));
        // A parse error is the only mistake reported, since there is no table to read after it.
        return {std::nullopt, mistakes.first(sourceName)};
    }
    StrategyReader reader(file, mistakes);
    std::optional<Strategy> strategy = reader.read();
    if (!strategy) return {std::nullopt, mistakes.first(sourceName)};
    // The error is left empty, since a strategy was read.
    return {std::move(strategy), {}};
}

StrategyRead readStrategyFile(const std::filesystem::path& file) {
    const PlainFileRead read = readPlainFile(file, largestFile);
    if (read.status != PlainFileStatus::read)
        return {std::nullopt, {file.string(), 0, 0, "cannot be read: " + read.problem}};
    return readStrategy(read.bytes, file.string());
}

}  // namespace rollwell
