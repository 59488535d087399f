/*
 * Checks the dealer's words for each lesson step, exactly as lessonStepText builds them, down to
 * the blanks, the pause marks and the line ends. Step 1 is tested with and without the first-use
 * greeting, the history notices are tested for the capacity they quote, and the numbers outside
 * the step table must give an empty string.
 */
#include "lessons/lesson_steps.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(LessonSteps, FirstStepGreetsAFirstTimeUser) {
    const std::string rest =
        R"(you a quick lesson on how to place a bet.  \pau=600\Select a bet.  \pau=600\)"
        R"(For instance, \pau=400\select Proposition Bet now.)";
    // The greeting only puts a clause in front of the shared rest. It does not change the rest.
    EXPECT_EQ(lessonStepText(1, false, 1000), "I will attempt to give " + rest);
    EXPECT_EQ(lessonStepText(1, true, 1000),
              R"(Since this is your first time to use this program, \pau=400\I will attempt to give )" + rest);
}

TEST(LessonSteps, TextsKeepTheirBlanksAndSpellings) {
    struct Case {
        int step;
        const char* text;
    };
    const Case cases[] = {
        {3, "Click one of the five bet amounts now."},
        // The last words of "Placing a Bet" stay up: they say all that is left to do.
        {5, R"(Click a Roll Dice button, \pau=300\or select another bet.  \pau=600\)"
            "Click Game Options for more lessons."},
        {14, R"(Point This Roll. \pau=600\This is the number that was just rolled.  \pau=600\)"},
        {21, R"(If a 7 or 11 is thown on this first roll, \pau=400\pass line wagers win.  \pau=600\)"
             R"(If a 2, \pau=100\3, \pau=100\or 12 is thrown, \pau=400\this is craps, \pau=400\)"
             R"(and the pass line wagers lose.)"},
        {51, "The money manager enforces money management, \\pau=400\\by simulating quitting, \\pau=400\\with your "
             "winnings or losses at that time.  \\pau=800\\ The craps game then starts over, \\pau=400\\at a different "
             "craps table, \\pau=400\\with a new bank roll. \\pau=800\\\r\n"},
    };
    // Escaped and raw literals are mixed on purpose. Both must produce the same backslash pause
    // marks.
    for (const Case& c : cases) EXPECT_EQ(lessonStepText(c.step, false, 1000), c.text) << "step " << c.step;
    EXPECT_NE(lessonStepText(20, false, 1000).find(R"(\pau=400\ either a 4, )"), std::string::npos);
}

TEST(LessonSteps, HistoryNoticesNameTheCapacity) {
    // Step 40 quotes five rolls fewer than the capacity: with 1000 it says 995.
    EXPECT_EQ(lessonStepText(40, false, 1000),
              "You have 995 dice rolls currently in the history section.  \\pau=600\\This game can only store 1000 "
              "rolls.  \\pau=600\\The dice roll history will be reset \\pau=400\\after the number of dice rolls in "
              "the history section exceed 1000 rolls.\r\n\r\n");
    // Step 41 quotes the capacity itself twice, here 200.
    EXPECT_EQ(lessonStepText(41, false, 200),
              "You have 200 dice rolls currently stored in the history section.  \\pau=600\\This game can only store "
              "200 rolls.  \\pau=600\\The dice roll history will be reset on the next dice roll.\r\n\r\n");
    EXPECT_EQ(lessonStepText(42, false, 1000),
              "You have 1000 dice rolls in the history section.  \\pau=600\\This game can only store 1000 rolls.  "
              "\\pau=600\\The dice roll history is being reset .\r\n");
}

TEST(LessonSteps, StepsOutsideTheTableHaveNoText) {
    // The step ranges are 1 to 5, 10 to 18, 20 to 24, 30 to 32, 40 to 42, 50 to 52 and 60 to 61.
    // Every probe sits just outside one of them, and the greeting flag must not make any text
    // appear.
    for (int step : {-1, 0, 6, 9, 19, 25, 29, 33, 39, 43, 49, 53, 59, 62, 99}) {
        EXPECT_EQ(lessonStepText(step, true, 1000), "") << "step " << step;
    }
}

}  // namespace
}  // namespace rollwell
