#include "lessons/lesson_steps.h"

namespace rollwell {
namespace {

// Steps 50, 51, 60 and 61 append a literal "\r\n", which is the same pair of characters.
constexpr const char* crLf = "\r\n";

std::string placingABet(bool greetFirstUse) {
    std::string text = greetFirstUse
                           ? R"(Since this is your first time to use this program, \pau=400\I will attempt to give )"
                           : "I will attempt to give ";
    // The chain compiles because `text` is a std::string, so each + appends a literal to a string.
    return text + R"(you a quick lesson on how to place a bet.  \pau=600\)" +
           R"(Select a bet.  \pau=600\For instance, \pau=400\select Proposition )" + "Bet now.";
}

// Each notice names the capacity in decimal; the step picks how far the history is from being
// reset.
std::string historyNotice(int step, int capacity) {
    const std::string rolls = std::to_string(capacity);
    switch (step) {
    case 40:
        // Step 40 reports five fewer rolls than the capacity: with 1000 it says "You have 995 dice
        // rolls" and "only store 1000 rolls".
        return "You have " + std::to_string(capacity - 5) +
               R"( dice rolls currently in the history section.  \pau=600\)" + "This game can only store " + rolls +
               R"( rolls.  \pau=600\The dice roll history will be reset \pau=400\)"
               "after the number of dice rolls in the history section exceed " +
               rolls + " rolls." + crLf + crLf;
    // Step 41 reports the history as full and says it resets on the next roll; it ends with two
    // line breaks, like step 40.
    case 41:
        return "You have " + rolls + R"( dice rolls currently stored in the history section.  \pau=600\)" +
               "This game can only store " + rolls +
               R"( rolls.  \pau=600\The dice roll history will be reset on the next dice roll.)" + crLf + crLf;
    // This branch serves step 42, the only other value lessonStepText sends here; it ends with a
    // single line break.
    default:
        return "You have " + rolls + R"( dice rolls in the history section.  \pau=600\)" + "This game can only store " +
               rolls + R"( rolls.  \pau=600\The dice roll history is being reset .)" + crLf;
    }
}

// The steps whose text depends on nothing.
const char* fixedText(int step) {
    // Every case returns a string literal, which has static storage, so the pointer outlives the
    // call; lessonStepText copies it into a std::string.
    switch (step) {
    case 2: return R"(Now click a Green Bet box \pau=300\on the Bet menu you selected.)";
    case 3: return "Click one of the five bet amounts now.";
    case 4: return R"(The green box in the Proposition Bets menu will reflect the amount of the bet selected.  \pau=600\)";
    // The words that stay up once the lesson is said: what to do next.
    case 5:
        return R"(Click a Roll Dice button, \pau=300\or select another bet.  \pau=600\)"
               "Click Game Options for more lessons.";
    // Cases 10 to 18 match the range spokenSteps gives the statistics lesson, one step per
    // statistic after the opening one.
    case 10:
        return R"(The Game Stats panel is located at the top right of the screen. \pau=600\)"
               R"(It presents information on rolls, \pau=300\dice points, \pau=300\your money, \pau=300\)"
               R"(and money results.  \pau=600\)";
    case 11:
        return R"(Rolls Since Last Point. \pau=600\This displays the number of rolls that have occurred since )"
               R"(the last point was established.  \pau=600\)";
    case 12:
        return R"(Rolls This Player. \pau=600\This displays the number of rolls that have occurred since )"
               R"(the person rolling the dice started his roll sequence.  \pau=600\)";
    case 13:
        return R"(Point to Make. \pau=600\If this number is made before a seven shows )"
               R"(we get a new come out roll.  \pau=600\If a seven is rolled after the point to make )"
               R"(is established, \pau=300\a seven out occurs and a new shooter is called.  \pau=600\)"
               R"(The point must be a 4, \pau=300\5, \pau=300\6, \pau=300\8, \pau=300\9, \pau=500\or 10.  \pau=600\)";
    case 14: return R"(Point This Roll. \pau=600\This is the number that was just rolled.  \pau=600\)";
    case 15: return R"(Bank Roll.  \pau=600\The bankroll reflects your currently selected bank roll.)";
    case 16: return R"(Money On the Table. \pau=600\This is the amount of money that you have out in bets. \pau=600\)";
    case 17:
        return R"(Results Overall. \pau=600\The results in dollars of all dice rolls, \pau=300\)"
               R"(and your bets since this session started. \pau=600\)";
    case 18:
        return R"(Results This Roll. \pau=600\The results in dollars of the last dice roll, \pau=300\)"
               R"(and your bets. \pau=600\)";
    // Cases 20 to 24 match the basics range; 30 to 32 and 50 to 52 follow for the later lessons.
    case 20:
        return R"(The object of craps is very simple.  \pau=600\A player picks up the dice, \pau=400\)"
               R"(and throws them towards the other side of the table.  \pau=600\)"
               R"(He is trying to establish a point number, \pau=400\ either a 4, \pau=100\5, \pau=100\6, \pau=100\)"
               R"(8, \pau=100\9, \pau=300\or 10.  \pau=600\)"
               R"(He must throw that number again, \pau=400\before a 7.)";
    case 21:
        return R"(If a 7 or 11 is thown on this first roll, \pau=400\pass line wagers win.  \pau=600\)"
               R"(If a 2, \pau=100\3, \pau=100\or 12 is thrown, \pau=400\this is craps, \pau=400\)"
               R"(and the pass line wagers lose.)";
    case 22:
        return R"(If a seven is rolled after the point to make )"
               R"(is established, \pau=400\a seven out occurs, \pau=400\a new shooter is called, \pau=400\)"
               R"(and most right way bets lose.  \pau=600\)";
    case 23:
        return R"(There a many side bets that can be made, \pau=400\but it all reverts back \pau=100\)"
               R"(to the basic idea \pau=100\of making your number before a 7 shows.)";
    case 24:
        return R"(This game is for entertainment only, \pau=400\Brightfold Software does not guarantee \pau=100\)"
               R"(the accuracy of any game results, \pau=400\)"
               R"(and is not liable \pau=100\for any use of this program.)";
    case 30:
        return R"(When the game starts, \pau=400\right way bets are selected.  \pau=600\)"
               R"(Right way bets are the most popular, \pau=400\the better is said to be betting with )"
               R"(the shooter.  \pau=800\In other words, \pau=400\)"
               R"(the better hopes that after a point is established, \pau=400\)"
               R"(a long string of numbers are rolled before a 7 out occurs.  \pau=800\)";
    case 31:
        return R"(When wrong way bets are selected, \pau=400\)"
               R"(the better is said to be betting against the shooter.  \pau=600\)"
               R"(In other words the better hopes that after a point is established, \pau=400\ )"
               R"(a 7 out occurs, \pau=400\rather than a long string of numbers.)";
    case 32:
        return R"(When the bet selection is change by the user, \pau=400\)"
               R"(the dealer announces the type of betting that is selected.  \pau=600\)";
    // Steps 50 and 51 end with a line break joined onto the raw literal by adjacent-literal
    // concatenation.
    case 50:
        return R"(When activated, \pau=600\if your winnings \pau=600\exceed you win goal, \pau=600\)"
               R"(the money manager will show.  \pau=800\)"
               R"(If you lose more money \pau=600\than your loss limit, \pau=600\the money manager will show.\pau=800\)"
               "\r\n";
    case 51:
        return "The money manager "
               R"(enforces money management, \pau=400\by simulating quitting, \pau=400\)"
               R"(with your winnings or losses at that time.  \pau=800\ )"
               R"(The craps game then starts over, \pau=400\at a different craps table, \pau=400\)"
               R"(with a new bank roll. \pau=800\)"
               "\r\n";
    case 52:
        return R"(This game is started with a purse of zero.  \pau=800\The money manager \pau=400\)"
               R"(keeps track of your progress as each game is played.)";
    // Steps 60 and 61 are said only by purseHelp and belong to no chooser lesson.
    case 60:
        return R"(The purse is used to keep track of your wins, \pau=400\and losses from game to game.  \pau=800\)"
               R"(After you have played one game session, \pau=400\your purse is recorded.  \pau=800\)"
               R"(You may keep your purse from the last game, \pau=400\or reset it to zero.  \pau=800\ )"
               "\r\n";
    case 61:
        return R"(Keep your purse to see your progress over several game sessions.  \pau=800\)"
               R"(If you are not satisfied \pau=300\with your performance so far, \pau=400\)"
               R"(you can reset it to zero and start over.)"
               "\r\n";
    // Steps 6 to 9, 19 and any other gap land here, and so would 1 and 40 to 42 if they reached
    // this table.
    default: return "";
    }
}

}  // namespace

// The special steps are checked before the table, so lessonStepText(41, false, 500) gives the
// history notice naming 500. greetFirstUse matters only for step 1, and historyCapacity only for
// steps 40 to 42.
std::string lessonStepText(int step, bool greetFirstUse, int historyCapacity) {
    if (step == 1) return placingABet(greetFirstUse);
    if (step >= 40 && step <= 42) return historyNotice(step, historyCapacity);
    return fixedText(step);
}

}  // namespace rollwell
