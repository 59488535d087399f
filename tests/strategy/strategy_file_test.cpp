/*
 * Checks how strategy files are read. readStrategy turns TOML text and a source name into a
 * StrategyRead, which holds either a strategy or an error with its source, line, message and a
 * text() that joins them. readStrategyFile reads the same kind of file from disk. The good cases
 * print each parsed strategy and rule through the two shown() helpers and compare the result with
 * the expected text. The bad cases check the line the error names and a piece of its message.
 * Other tests cover the error's printed form, files that are not plain files, the shipped strategy
 * assets and the TOML examples in the players' guide.
 */
#include "strategy/strategy_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "money/temp_folder.h"
#include "strategy/bet_words.h"
#include "support/pipe_in_place.h"

namespace rollwell {
namespace {

// A strategy as the cases write what it should read as: every field that is
// not its default is named, so a field set by mistake shows.
std::string shown(const Strategy& s) {
    // The name, table, odds word and unit always appear. Any table other than casino prints as
    // rollwell, so a case written for the default table reads "rollwell".
    std::string text = s.name + " | " + (s.table == TableKind::casino ? "casino" : "rollwell") + " | " +
                       std::string(oddsMultipleWord(s.odds)) + " | $" + std::to_string(s.unitDollars);
    // Each flag and stop limit after this point is printed only when it is set. A case's expected
    // text therefore lists exactly the keys its file turned on, plus the four always shown.
    if (s.takeOdds) text += " | take odds";
    if (s.layOdds) text += " | lay odds";
    if (s.stopWhenShort) text += " | stop when short";
    // The stop limits are optionals: they appear only when the file has them, and their value is
    // read through the optional. win_goal = 50 prints as "win 50%".
    if (s.stop.winGoalPercent) text += " | win " + std::to_string(*s.stop.winGoalPercent) + "%";
    if (s.stop.lossLimitPercent) text += " | loss " + std::to_string(*s.stop.lossLimitPercent) + "%";
    if (s.stop.rolls) text += " | " + std::to_string(*s.stop.rolls) + " rolls";
    if (s.stop.shooters) text += " | " + std::to_string(*s.stop.shooters) + " shooters";
    return text;
}

std::string shown(const BetRule& r) {
    std::string text = "line " + std::to_string(r.line) + ": ";
    // A computer-draw rule prints only the word "computer". The bad cases show that such a rule
    // takes no other key, so nothing else about it needs checking.
    if (r.computerDraw) return text + "computer";
    text += betWordOf(r.kind, r.numberGroup);
    // Group numbers are printed in box order, whatever order the file gave them. numbers = [10, 4]
    // with but_point prints as "{4 10 but point}".
    if (r.numberGroup) {
        text += "{";
        for (std::size_t i = 0; i < boxNumbers.size(); ++i)
            if (r.numbers.numbers[i]) text += (text.back() == '{' ? "" : " ") + std::to_string(boxNumbers[i]);
        text += r.numbers.exceptPoint ? " but point}" : "}";
    }
    text += " x" + std::to_string(r.units);
    // phases is indexed by the Phase value, so this array's order must match the order of the
    // Phase enumerators.
    constexpr const char* phases[]{"any", "come-out", "point-on"};
    text += std::string(" ") + phases[static_cast<int>(r.when.phase)];
    // A point of 0 means the rule is not tied to a point, so nothing is printed for it.
    if (r.when.point != 0) text += " on " + std::to_string(r.when.point);
    // The come-bet range prints only when it differs from 0-6. A single count such as come_bets =
    // 3 reads as the range 3-3.
    if (r.when.fewestComeBets != 0 || r.when.mostComeBets != 6)
        text += " come " + std::to_string(r.when.fewestComeBets) + "-" + std::to_string(r.when.mostComeBets);
    // A press of none adds nothing to the text, the same as leaving the press key out.
    if (r.press.way == Press::Way::addUnit) text += " press add-unit";
    if (r.press.way == Press::Way::double_) text += " press double";
    if (r.press.backToBaseAfterHits != 0) text += " base after " + std::to_string(r.press.backToBaseAfterHits);
    if (r.takeDownAfterHits != 0) text += " down after " + std::to_string(r.takeDownAfterHits);
    // cap is printed even without martingale, but the bad cases reject a cap with no progression,
    // so that text never comes up in a good case.
    if (r.progression.way == Progression::Way::martingale) text += " martingale";
    if (r.progression.capUnits != 0) text += " cap " + std::to_string(r.progression.capUnits);
    return text;
}

// One readable file: what the case is about, its text, the expected strategy line, and the
// expected rule lines in file order.
struct GoodFile {
    const char* what;
    std::string text;
    std::string strategy;
    std::vector<std::string> rules;
};

// The cases cover every key, the bare minimum file, the defaults for line bets, number words,
// single bets, rules whose whens do not overlap, the computer draw and CRLF line ends. The third
// case shows that dontpass given when = "any" still reads as come-out, and that come with no when
// reads as point-on.
TEST(StrategyFile, AGoodFileReadsAsItSays) {
    const std::vector<GoodFile> cases{
        {"every key of the file",
         R"(name = "Pass line with 3-4-5x odds"
table = "casino"
odds = "345x"
unit = 10
take_odds = true
lay_odds = false
stop_when_short = true

[stop]
win_goal = 50
loss_limit = 75
rolls = 1000
shooters = 20

[[bet]]
kind = "pass"
units = 1
when = "come-out"

[[bet]]
kind = "place"
numbers = "all-but-point"
units = 2
when = "point-on"
press = "add-unit"
back_to_base_after = 3
take_down_after = 4

[[bet]]
kind = "field"
progression = "martingale"
cap = 64
)",
         "Pass line with 3-4-5x odds | casino | 345x | $10 | take odds | stop when short | win 50% | loss 75% | "
         "1000 rolls | 20 shooters",
         {"line 15: pass x1 come-out",
          "line 20: place{4 5 6 8 9 10 but point} x2 point-on press add-unit base after 3 down after 4",
          "line 29: field x1 any martingale cap 64"}},
        {"the least a file says",
         "name = \"Field\"\n[[bet]]\nkind = \"field\"\n",
         "Field | rollwell | 1x | $5",
         {"line 2: field x1 any"}},
        {"line bets made when they can be, unless told; the game's own text of the odds",
         R"(name = "Lines"
odds = "2x"
take_odds = true
lay_odds = true
[[bet]]
kind = "pass"
[[bet]]
kind = "come"
come_bets = "0-1"
[[bet]]
kind = "dontpass"
when = "any"
[[bet]]
kind = "dontcome"
point = 4
come_bets = 3
)",
         "Lines | rollwell | 2x | $5 | take odds | lay odds",
         {"line 5: pass x1 come-out", "line 7: come x1 point-on come 0-1", "line 10: dontpass x1 come-out",
          "line 13: dontcome x1 point-on on 4 come 3-3"}},
        {"the number words, the hard ways' numbers and a list but the point",
         R"(name = "Numbers"
table = "casino"
odds = "3-4-5x"
[[bet]]
kind = "place"
numbers = "inside"
[[bet]]
kind = "buy"
numbers = "outside-but-point"
when = "point-on"
[[bet]]
kind = "hard"
numbers = "all"
[[bet]]
kind = "lay"
numbers = [10, 4]
but_point = true
units = 3
)",
         "Numbers | casino | 345x | $5",
         {"line 4: place{5 6 8 9} x1 any", "line 7: buy{4 5 9 10 but point} x1 point-on",
          "line 11: hard{4 6 8 10} x1 any", "line 14: lay{4 10 but point} x3 any"}},
        {"single bets of every sort",
         R"(name = "Singles"
[[bet]]
kind = "place6"
press = "double"
take_down_after = 2
[[bet]]
kind = "hard8"
[[bet]]
kind = "lay10"
[[bet]]
kind = "horn"
units = 2
[[bet]]
kind = "big6"
when = "point-on"
point = 6
)",
         "Singles | rollwell | 1x | $5",
         {"line 2: place6 x1 any press double down after 2", "line 6: hard8 x1 any", "line 8: lay10 x1 any",
          "line 10: horn x2 any", "line 13: big6 x1 point-on on 6"}},
        {"two rules on one bet whose whens never meet",
         R"(name = "Two sizes"
[[bet]]
kind = "place"
numbers = "all-but-point"
when = "point-on"
[[bet]]
kind = "place6"
units = 2
when = "point-on"
point = 6
[[bet]]
kind = "come"
come_bets = "0-1"
[[bet]]
kind = "come"
units = 2
come_bets = "2-3"
)",
         "Two sizes | rollwell | 1x | $5",
         {"line 2: place{4 5 6 8 9 10 but point} x1 point-on", "line 6: place6 x2 point-on on 6",
          "line 11: come x1 point-on come 0-1", "line 14: come x2 point-on come 2-3"}},
        {"the computer players' draw",
         "name = \"Like them\"\n\n[[bet]]\nkind = \"computer\"\n",
         "Like them | rollwell | 1x | $5",
         {"line 3: computer"}},
        {"Windows line ends",
         "name = \"CRLF\"\r\n[[bet]]\r\nkind = \"yo\"\r\nunits = 4\r\n",
         "CRLF | rollwell | 1x | $5",
         {"line 2: yo x4 any"}},
    };
    // ASSERT stops the whole test at the first case that fails to read, because the rule
    // comparison after it would have nothing to work on. The message of the error that stopped it
    // is printed.
    for (const GoodFile& c : cases) {
        const StrategyRead read = readStrategy(c.text, "good.toml");
        ASSERT_TRUE(read.strategy.has_value()) << c.what << ": " << read.error.text();
        // Comparing the full strategy line catches any field that was set by mistake, because
        // shown() names every field that is not at its default.
        EXPECT_EQ(shown(*read.strategy), c.strategy) << c.what;
        std::vector<std::string> rules;
        for (const BetRule& rule : read.strategy->bets) rules.push_back(shown(rule));
        EXPECT_EQ(rules, c.rules) << c.what;
    }
}

// One unreadable file: its text, the line the error must name (0 when the error concerns the file
// as a whole), and a piece the error message must contain.
struct BadFile {
    std::string text;
    int line;  // 0: the file as a whole
    std::string saying;
};

// A bet file: a name, then the text.
std::string named(const std::string& text) {
    return "name = \"x\"\n" + text;
}
// A file with one [[bet]] of these lines, the [[bet]] on line 2.
std::string oneBet(const std::string& lines) {
    return named("[[bet]]\n" + lines);
}

TEST(StrategyFile, AFileWithAMistakeGivesItsLineAndWhatIsWrong) {
    const std::vector<BadFile> cases{
        // Not TOML at all.
        {named("[[bet]]\nkind \"pass\"\n"), 3, "not TOML as written"},
        {oneBet("kind = pass\n"), 3, "text goes in quotes (kind = \"pass\")"},
        {"name = \"x\"\nname = \"y\"\n", 2, "not TOML as written: key-value pair: cannot redefine"},
        // Keys it does not know, or in the wrong table.
        {named("nmae = \"y\"\n"), 2, "unknown key 'nmae'; did you mean 'name'?"},
        {named("colour = \"red\"\n"), 2, "the keys are name, table, odds, unit"},
        {named("[stop]\nunit = 10\n"), 3, "unknown key 'unit' in [stop]; it belongs at the top of the file"},
        {named("win_goal = 50\n"), 2, "it belongs under [stop]"},
        {named("kind = \"pass\"\n"), 2, "unknown key 'kind'; it belongs in a [[bet]]"},
        {oneBet("kind = \"pass\"\nunts = 2\n"), 4, "unknown key 'unts' in a [[bet]]; did you mean 'units'?"},
        {oneBet("kind = \"pass\"\nloss_limit = 75\n"), 4, "it belongs under [stop]"},
        {oneBet("kind = \"pass\"\nunit = 2\n"), 4,
         "unknown key 'unit' in a [[bet]]; did you mean 'units'? ('unit' belongs at the top of the file"},
        {named("[stop]\nwin_gaol = 50\n"), 3, "did you mean 'win_goal'?"},
        // The strategy's own keys.
        {"[[bet]]\nkind = \"pass\"\n", 0, "the strategy has no name"},
        {"name = \"  \"\n[[bet]]\nkind = \"pass\"\n", 1, "name is empty"},
        {"name = \"a\\nb\"\n[[bet]]\nkind = \"pass\"\n", 1, "name is one line"},
        {"name = 5\n", 1, "name wants text in quotes, not 5"},
        {"name = \"x\"\n", 0, "the strategy has no bets"},
        {named("table = \"vegas\"\n"), 2, "table wants 'rollwell' or 'casino', not 'vegas'"},
        {named("odds = \"3x\"\n"), 2, "odds wants '1x', '2x', '345x', '5x' or '10x', not '3x'"},
        {named("odds = \"345x\"\n[[bet]]\nkind = \"pass\"\n"), 2, "the Rollwell table's odds go up to 2x, not 345x"},
        {named("unit = 0\n"), 2, "unit wants a whole number from 1 to 1000000, not 0"},
        {named("take_odds = \"yes\"\n"), 2, "take_odds wants true or false, not the text 'yes'"},
        {named("take_odds = true\n[[bet]]\nkind = \"dontpass\"\n"), 2,
         "take_odds puts odds behind pass and come bets, and no [[bet]] makes one"},
        {named("lay_odds = true\n[[bet]]\nkind = \"pass\"\n"), 2, "lay_odds puts odds behind don't pass"},
        {named("unit = 1000\n[[bet]]\nkind = \"pass\"\nunits = 2000\n"), 5,
         "units 2000 of the unit $1,000 is a bet of $2,000,000, more than the table takes ($1,000,000)"},
        {named("unit = 100\n[[bet]]\nkind = \"field\"\nprogression = \"martingale\"\ncap = 20000\n"), 6,
         "cap 20000 of the unit $100 is a bet of $2,000,000"},
        // The stop rules.
        {named("[stop]\nwin_goal = 0\n"), 3, "win_goal wants a whole number from 1 to 1000, not 0"},
        {named("[stop]\nloss_limit = 1001\n"), 3, "loss_limit wants a whole number from 1 to 1000, not 1001"},
        {named("[stop]\nrolls = 0\n"), 3, "rolls wants a whole number from 1 to 1000000000"},
        {named("[stop]\nshooters = 2.5\n"), 3, "shooters wants a whole number from 1 to 1000000000, not 2.5"},
        {named("stop = 5\n"), 2, "stop is a table: write [stop] on a line of its own"},
        // The bets' kinds.
        {named("bet = \"pass\"\n"), 2, "each bet is a table of its own headed [[bet]], with two brackets"},
        {named("[bet]\nkind = \"pass\"\n"), 2, "headed [[bet]], with two brackets"},
        {oneBet("units = 2\n"), 2, "this [[bet]] has no kind"},
        {oneBet("kind = 6\n"), 3, "kind wants text in quotes, not 6"},
        {oneBet("kind = \"plase6\"\n"), 3,
         "unknown bet 'plase6'; did you mean 'place6'? The bets are pass, come, dontpass, dontcome, place4 to "
         "place10, buy4 to buy10, lay4 to lay10, any7"},
        {oneBet("kind = \"comeout\"\n"), 3, "unknown bet 'comeout'; the bets are pass, come"},
        {oneBet("kind = \"odds\"\n"), 3, "the odds are not a bet of their own"},
        {oneBet("kind = \"computer\"\nunits = 2\n"), 4, "units has no place beside it"},
        {named("[[bet]]\nkind = \"computer\"\n[[bet]]\nkind = \"field\"\n"), 4, "is then the strategy's only [[bet]]"},
        {named("take_odds = true\n[[bet]]\nkind = \"computer\"\n"), 2, "the computer players take their own odds"},
        // The numbers.
        {oneBet("kind = \"place6\"\nnumbers = [6]\n"), 4, "'place6' is one bet and takes no numbers"},
        {oneBet("kind = \"field\"\nbut_point = true\n"), 4, "'field' is one bet and takes no numbers"},
        {oneBet("kind = \"place\"\n"), 3, "kind = \"place\" needs its numbers: a list of box numbers"},
        {oneBet("kind = \"place\"\nnumbers = [6, 7]\n"), 4, "the box numbers 4, 5, 6, 8, 9 and 10, not 7"},
        {oneBet("kind = \"place\"\nnumbers = [\"6\"]\n"), 4, "not the text '6'"},
        {oneBet("kind = \"place\"\nnumbers = [6, 8, 6]\n"), 4, "6 is in numbers twice"},
        {oneBet("kind = \"place\"\nnumbers = []\n"), 4, "numbers is empty"},
        {oneBet("kind = \"place\"\nnumbers = \"most\"\n"), 4, "numbers wants a list of box numbers"},
        {oneBet("kind = \"place\"\nnumbers = \"-but-point\"\n"), 4, "numbers wants a list of box numbers"},
        {oneBet("kind = \"place\"\nnumbers = 6\n"), 4, "numbers wants a list of box numbers such as [6, 8]"},
        {oneBet("kind = \"hard\"\nnumbers = [4, 5]\n"), 4, "the hard ways are 4, 6, 8 and 10, not 5"},
        {oneBet("kind = \"place\"\nnumbers = \"inside\"\nbut_point = true\n"), 5,
         "with a word, end it in '-but-point'"},
        // Units and when.
        {oneBet("kind = \"pass\"\nunits = 0\n"), 4, "units wants a whole number from 1 to 1000000, not 0"},
        {oneBet("kind = \"pass\"\nunits = 1.5\n"), 4, "not 1.5"},
        {oneBet("kind = \"pass\"\nunits = \"2\"\n"), 4, "not the text '2'"},
        {oneBet("kind = \"field\"\nwhen = \"pointon\"\n"), 4,
         "when wants 'come-out', 'point-on' or 'any', not 'pointon'; did you mean 'point-on'?"},
        {oneBet("kind = \"pass\"\nwhen = \"point-on\"\n"), 4, "'pass' is made on the come-out only"},
        {oneBet("kind = \"dontcome\"\nwhen = \"come-out\"\n"), 4, "'dontcome' is made only while a point is on"},
        {oneBet("kind = \"field\"\npoint = 6\n"), 4, "point goes with when = \"point-on\""},
        {oneBet("kind = \"field\"\nwhen = \"come-out\"\npoint = 6\n"), 5, "point goes with when = \"point-on\""},
        {oneBet("kind = \"field\"\nwhen = \"point-on\"\npoint = 7\n"), 5,
         "point wants a box number 4, 5, 6, 8, 9 or 10"},
        {oneBet("kind = \"come\"\ncome_bets = \"1-0\"\n"), 4, "come_bets '1-0' runs backwards"},
        {oneBet("kind = \"come\"\ncome_bets = 7\n"), 4, "come_bets wants a count from 0 to 6 or a range"},
        {oneBet("kind = \"come\"\ncome_bets = \"0-7\"\n"), 4, "come_bets wants a count from 0 to 6"},
        {oneBet("kind = \"come\"\ncome_bets = \"0 to 1\"\n"), 4, "not the text '0 to 1'"},
        // Presses, take-downs and progressions.
        {oneBet("kind = \"place6\"\npress = \"triple\"\n"), 4, "press wants 'add-unit', 'double' or 'none'"},
        {oneBet("kind = \"place6\"\nback_to_base_after = 3\n"), 4, "back_to_base_after undoes a press"},
        {oneBet("kind = \"place6\"\npress = \"none\"\nback_to_base_after = 3\n"), 5, "undoes a press"},
        {oneBet("kind = \"pass\"\ntake_down_after = 2\n"), 4, "'pass' stays until it is decided"},
        {oneBet("kind = \"hard\"\nnumbers = \"all\"\ntake_down_after = 2\n"), 5, "'hard' stays until it is decided"},
        {oneBet("kind = \"place6\"\ntake_down_after = -1\n"), 4, "take_down_after wants a whole number from 0"},
        {oneBet("kind = \"field\"\npress = \"double\"\nprogression = \"martingale\"\n"), 5, "not both"},
        {oneBet("kind = \"field\"\nprogression = \"fibonacci\"\n"), 4, "progression wants 'martingale' or 'none'"},
        {oneBet("kind = \"field\"\ncap = 8\n"), 4, "cap is the most a progression raises the bet to"},
        {oneBet("kind = \"field\"\nunits = 4\nprogression = \"martingale\"\ncap = 2\n"), 6,
         "cap 2 is below the bet's own 4 units"},
        // Two rules on one bet at once.
        {named("[[bet]]\nkind = \"field\"\n\n[[bet]]\nkind = \"field\"\nwhen = \"point-on\"\n"), 5,
         "this [[bet]] and the one on line 2 would both keep up a field bet on the same roll"},
        {named("[[bet]]\nkind = \"place\"\nnumbers = \"inside\"\n[[bet]]\nkind = \"place8\"\nwhen = \"come-out\"\n"), 5,
         "would both keep up a place8 bet"},
        {named("[[bet]]\nkind = \"come\"\ncome_bets = \"0-2\"\n[[bet]]\nkind = \"come\"\ncome_bets = \"2-3\"\n"), 5,
         "would both keep up a come bet"},
        // The first mistake in the file's order, whatever the keys' order.
        {"unit = 0\nname = 5\n", 1, "unit wants"},
        {"[[bet]]\nkind = \"pass\"\nunits = 0\n", 3, "units wants"},
    };
    // EXPECT rather than ASSERT lets every case run and report. The message only has to contain
    // the saying, so hints and suggestion lists after it can change freely.
    for (const BadFile& c : cases) {
        const StrategyRead read = readStrategy(c.text, "bad.toml");
        EXPECT_FALSE(read.strategy.has_value()) << c.text;
        EXPECT_EQ(read.error.line, c.line) << c.text << "\ngave: " << read.error.text();
        EXPECT_NE(read.error.message.find(c.saying), std::string::npos) << c.text << "\ngave: " << read.error.text();
    }
}

// text() puts the source name first, then the line and, when known, the column. A line of 0 leaves
// out both, as in the "has no bets" case.
TEST(StrategyFile, TheMistakeIsShownWithTheFileLineAndColumn) {
    const struct {
        std::string text;
        std::string shown;
    } cases[]{
        {oneBet("kind =   \"plase6\"\n"), "mine.toml, line 3, column 10: unknown bet 'plase6'"},
        {"name = \"x\"\n[[bet]]\nkind = \"come\"\n\n[[bet]]\nkind = \"come\"\n",
         "mine.toml, line 5: this [[bet]] and the one on line 2"},
        {"name = \"x\"\n", "mine.toml: the strategy has no bets"},
    };
    for (const auto& c : cases) {
        const std::string text = readStrategy(c.text, "mine.toml").error.text();
        // Only the expected prefix is compared, so the message may go on after it.
        EXPECT_EQ(text.substr(0, c.shown.size()), c.shown) << text;
    }
}

// Sets up a readable file, a file with a bad kind, a name that does not exist, a directory and a
// pipe, all with the .toml extension.
TEST(StrategyFile, AFileOnDiskIsReadOnlyWhenItIsAPlainFile) {
    TempFolder folder;
    putFileBytes(folder.path() / "good.toml", "name = \"On disk\"\n[[bet]]\nkind = \"pass\"\n");
    putFileBytes(folder.path() / "bad.toml", "name = \"On disk\"\n[[bet]]\nkind = \"pas\"\n");
    std::filesystem::create_directory(folder.path() / "folder.toml");
    testing::makePipe(folder.path() / "pipe.toml");

    const StrategyRead good = readStrategyFile(folder.path() / "good.toml");
    // The readable file must load before the failures are checked; the test stops here otherwise.
    ASSERT_TRUE(good.strategy.has_value()) << good.error.text();
    EXPECT_EQ(good.strategy->name, "On disk");
    const struct {
        const char* name;
        int line;
        const char* saying;
    } cases[]{
        {"bad.toml", 3, "unknown bet 'pas'"},
        {"missing.toml", 0, "cannot be read: it is not there"},
        {"folder.toml", 0, "cannot be read: it is not a plain file"},
        {"pipe.toml", 0, "cannot be read: it is not a plain file"},
    };
    for (const auto& c : cases) {
        const auto file = folder.path() / c.name;
        // Each failing case is read through testing::readWithoutWaiting, with the read given to it
        // as a lambda.
        const StrategyRead read = testing::readWithoutWaiting(file, [&file] { return readStrategyFile(file); });
        EXPECT_FALSE(read.strategy.has_value()) << c.name;
        // The error's source is the path exactly as it was passed in, as a string, so messages
        // name the file the caller asked for.
        EXPECT_EQ(read.error.source, file.string()) << c.name;
        EXPECT_EQ(read.error.line, c.line) << c.name;
        EXPECT_NE(read.error.message.find(c.saying), std::string::npos) << read.error.text();
    }
}

// Every entry in the assets' strategies folder must be a .toml file that reads without error.
// set::insert returns false in .second for a name already seen, which flags a duplicate.
TEST(StrategyFile, EveryBuiltInStrategyReadsAndIsNamedOnce) {
    std::set<std::string> names;
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ROLLWELL_ASSETS_DIR) / "strategies")) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".toml") << entry.path();
        const StrategyRead read = readStrategyFile(entry.path());
        ASSERT_TRUE(read.strategy.has_value()) << read.error.text();
        EXPECT_TRUE(names.insert(read.strategy->name).second) << read.strategy->name << " is named twice";
    }
    // The count is fixed, so adding or removing a built-in strategy means changing this number.
    EXPECT_EQ(files, 10);
}

// The guide is assumed to sit in a docs folder next to the assets folder: the path goes up one
// level from the assets directory.
TEST(StrategyFile, EveryExampleInThePlayersGuideReads) {
    const std::string guide =
        fileBytes(std::filesystem::path(ROLLWELL_ASSETS_DIR).parent_path() / "docs" / "strategies.md");
    const std::string opening = "```toml\n";
    int examples = 0;
    // Each search starts from the end of the previous opening fence, so every ```toml block is
    // visited once, in order.
    for (std::size_t at = guide.find(opening); at != std::string::npos; at = guide.find(opening, at)) {
        at += opening.size();
        // The example runs up to the next fence. If no closing fence follows, find returns npos
        // and substr takes the rest of the guide.
        const std::string example = guide.substr(at, guide.find("```", at) - at);
        ++examples;
        const StrategyRead read = readStrategy(example, "example");
        EXPECT_TRUE(read.strategy.has_value()) << example << "\ngave: " << read.error.text();
    }
    // The number of examples is fixed too, so adding an example to the guide means changing this
    // count.
    EXPECT_EQ(examples, 3);
}

}  // namespace
}  // namespace rollwell
