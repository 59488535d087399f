/*
 * Drives the money manager's panels on a test table through MoneyWindowsTest: where they sit,
 * their captions, the fifteen-entry bankroll chooser, typed amounts that OK accepts or refuses,
 * the goal sliders, the skip box, Enter and Back. Each test acts through the widgets the table
 * names. It then checks the money model, the settings stored under "parameters", the seats'
 * bankrolls and the ordered record of calls and speech the fixture keeps. ChooserTypingTest uses
 * real mouse clicks and key presses, so focus and selection in the chooser's line edit are checked
 * too.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "money/bankroll_chooser.h"
#include "money/goal_amounts.h"
#include "money/qt/bankroll_controls.h"
#include "money/new_game.h"
#include "money/qt/money_windows_fixture.h"
#include "money/qt/money_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell::testing {
namespace {

using PanelTest = MoneyWindowsTest;

TEST_F(PanelTest, PanelsStandByTheSignInPanel) {
    // The sign-in panel: 177 by 163, centred on the table and 13 pixels low.
    const QRect signIn(423, 315, 177, 163);
    // The money panel is 209 tall and starts 46 above the sign-in panel: 315 - 46 = 269, and 269 +
    // 209 - 1 = 477, the same bottom as 315 + 163 - 1.
    EXPECT_EQ(moneyPanel->geometry(), QRect(423, signIn.top() - 46, 177, 209));
    EXPECT_EQ(moneyPanel->geometry().bottom(), signIn.bottom());
    // The previous-session panel takes the sign-in panel's place exactly, and neither panel shows
    // before it is opened.
    EXPECT_EQ(previousPanel->geometry(), signIn);
    EXPECT_FALSE(moneyPanel->isVisible());
    EXPECT_FALSE(previousPanel->isVisible());
}

TEST_F(PanelTest, ButtonsCarryTheGamesCaptions) {
    // The captions keep their doubled blanks and quotes character for character; each failure
    // names the control it came from.
    const std::pair<const char*, const char*> captions[] = {
        {moneyNames::ok, "OK"},
        {moneyNames::back, "<< Back"},
        {moneyNames::information, "Money Manager Information"},
        {moneyNames::keepPurse, "Keep Purse"},
        {moneyNames::resetPurse, "Reset Purse"},
        {moneyNames::purseHelp, "\"Purse\" as used  in this game"},
        {moneyNames::skipMoneyManager, "Do not activate the  Money Manager"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(onTable<QAbstractButton>(name).text(), caption) << name;
}

TEST_F(PanelTest, ChooserOffersTheFifteenBankrollsAndTakesTypedAmounts) {
    auto& chooser = onTable<QComboBox>(moneyNames::bankrollChooser);
    EXPECT_TRUE(chooser.isEditable());
    ASSERT_EQ(chooser.count(), 15);
    // Entries read "$", two blanks, then the whole dollar amount. The chooser is editable so the
    // player can type an amount instead.
    EXPECT_EQ(chooser.itemText(0), "$  100");
    EXPECT_EQ(chooser.itemText(5), "$  1000");
    EXPECT_EQ(chooser.itemText(14), "$  10000");
}

TEST_F(PanelTest, PickingAnEntrySetsTheBankrollAndBothGoalsExactly) {
    moneyPanel->showModel();
    // Picking entry 5 sets the human's bankroll at once, and the goals follow at 50 and 75
    // percent, $500 and $750 of $1000. The choice still waits for OK, so bankrollConfirmed stays
    // false.
    pickEntry(onTable<QComboBox>(moneyNames::bankrollChooser), 5);
    EXPECT_EQ(table->human().bankroll, Money::dollars(1000));
    EXPECT_EQ(onTable<QComboBox>(moneyNames::bankrollChooser).currentText(), "$  1000");
    const char* const labels[] = {"50%", "$500", "75%", "$750"};  // the goal amounts in order
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tableText(gameName(moneyNames::goalAmounts, i)), labels[i]) << i;
    EXPECT_TRUE(heard("money changed"));
    EXPECT_FALSE(money.bankrollConfirmed);
}

struct TypedCase {
    const char* typed;
    Money bankroll;
};

// Names each case by its typed text in gtest's parameter output.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class TypedBankrollTest : public MoneyWindowsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedBankrollTest, OkTakesTheTypedAmountForEverySeat) {
    moneyPanel->openForNewBankroll();
    type(onTable<QComboBox>(moneyNames::bankrollChooser), GetParam().typed);
    click(onTable(moneyNames::ok));
    EXPECT_TRUE(money.bankrollConfirmed);
    // One OK sets every seat's bankroll, the human's session bankroll and the stored "Bankroll"
    // setting, written in the amount's plain text form.
    for (int seat = 0; seat < seatCount; ++seat) EXPECT_EQ(table->seat(seat).bankroll, GetParam().bankroll) << seat;
    EXPECT_EQ(table->human().sessionBankroll, GetParam().bankroll);
    EXPECT_EQ(settings.readSetting("parameters", "Bankroll"), GetParam().bankroll.plainText());
    EXPECT_FALSE(moneyPanel->isVisible());
    EXPECT_TRUE(onTable(moneyNames::back).isEnabled());
    // The order is checked: the click sound, then the acceptance, then the change notice.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 7", "bankroll accepted", "money changed"}));
}

// The offered caption's ", Click for choices >" tail still reads as the amount before it, and "$
// 150.50" keeps its half dollar.
INSTANTIATE_TEST_SUITE_P(Typed, TypedBankrollTest,
                         ::testing::Values(TypedCase{"$ 750", Money::dollars(750)},
                                           TypedCase{"$ 1000, Click for choices >", Money::dollars(1000)},
                                           TypedCase{"2500", Money::dollars(2500)},
                                           TypedCase{"$  150.50", Money::fromUnits(150 * Money::unitsPerDollar +
                                                                                   Money::unitsPerDollar / 2)}));

struct RefusedCase {
    const char* typed;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class RefusedBankrollTest : public MoneyWindowsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBankrollTest, OkRefusesWithTheMessageAndKeepsThePanel) {
    confirmBankroll("$ 300");
    moneyPanel->openForNewBankroll();
    calls.clear();
    type(onTable<QComboBox>(moneyNames::bankrollChooser), GetParam().typed);
    // confirmBankroll left the flag set; clearing it shows that a refused OK does not set it
    // again.
    money.bankrollConfirmed = false;
    click(onTable(moneyNames::ok));
    EXPECT_FALSE(money.bankrollConfirmed);
    // The confirmed $300 stays on the table and in the settings after the refusal.
    EXPECT_EQ(table->human().bankroll, Money::dollars(300));
    EXPECT_EQ(settings.readSetting("parameters", "Bankroll"), "300");
    EXPECT_TRUE(moneyPanel->isVisible());
    EXPECT_TRUE(heard(std::string("message: ") + GetParam().message));
    EXPECT_FALSE(heard("bankroll accepted"));
    // The refused text stays for the player to mend; the next opening is clean.
    EXPECT_EQ(onTable<QComboBox>(moneyNames::bankrollChooser).currentText(), GetParam().typed);
    click(onTable(moneyNames::back));
    moneyPanel->openForNewBankroll();
    // Reopening shows the confirmed amount in the entries' form, not the refused text.
    EXPECT_EQ(onTable<QComboBox>(moneyNames::bankrollChooser).currentText(), "$  300");
}

constexpr const char* chooseMessage = "Please select a starting purse from the drop down menu.";
constexpr const char* tooLargeMessage =
    "Please type a starting purse of at most $1000000, or select one from the drop down menu.";

// Zero, empty, wordy or negative text asks for a choice. Anything over $1000000 gets the size
// message, including half a dollar over and digits far past what 64 bits hold. A caption tail with
// other text in it, or digits split by a blank, is refused rather than read in part.
INSTANTIATE_TEST_SUITE_P(Refused, RefusedBankrollTest,
                         ::testing::Values(RefusedCase{"$ 0", chooseMessage}, RefusedCase{"$  0", chooseMessage},
                                           RefusedCase{"", chooseMessage}, RefusedCase{"$ lots", chooseMessage},
                                           RefusedCase{"$ -300", chooseMessage},
                                           RefusedCase{"$ 1000001", tooLargeMessage},
                                           RefusedCase{"1000000.5", tooLargeMessage},
                                           RefusedCase{"$ 99999999999999", tooLargeMessage},
                                           RefusedCase{"$ 99999999999999999999999999999", tooLargeMessage},
                                           RefusedCase{"300, Cli250ck for choices >", chooseMessage},
                                           RefusedCase{"$ 3250, Click for choices > 250", chooseMessage},
                                           RefusedCase{"$ 2 500", chooseMessage}));

TEST_F(PanelTest, TypingNeverAddsAnEntry) {
    auto& chooser = onTable<QComboBox>(moneyNames::bankrollChooser);
    type(chooser, "$ 750");
    click(onTable(moneyNames::ok));
    // A typed amount becomes the bankroll but is not added as an entry, so the list stays at
    // fifteen.
    EXPECT_EQ(chooser.count(), 15);
}

struct SliderCase {
    Goal goal;
    int percent;
    int percentLabel;  // of the goal amounts
    int amountLabel;
    const char* percentText;
    const char* amountText;
    const char* settingKey;
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.settingKey << ' ' << c.percent; }

class SliderTest : public MoneyWindowsTest, public ::testing::WithParamInterface<SliderCase> {};

// A typed bankroll of 150: the slider's rule rounds to whole dollars, halves to the even dollar.
TEST_P(SliderTest, MovingASliderShowsItsGoalAndStoresThePercent) {
    const SliderCase& c = GetParam();
    confirmBankroll("$ 150");
    moneyPanel->openForNewBankroll();
    calls.clear();
    moneyPanel->controls().slider(c.goal).setValue(c.percent);
    EXPECT_EQ(tableText(gameName(moneyNames::goalAmounts, c.percentLabel)), c.percentText);
    EXPECT_EQ(tableText(gameName(moneyNames::goalAmounts, c.amountLabel)), c.amountText);
    // The setting stores the percent, not the amount, and the change notice is the only call, with
    // no click sound.
    EXPECT_EQ(settings.readSetting("parameters", c.settingKey), std::to_string(c.percent));
    EXPECT_EQ(calls, std::vector<std::string>{"money changed"});
}

// On $150, 15% is 22.5, which rounds to the even $22; 73% is 109.5, which goes to the even $110;
// 1% is 1.5, which goes to $2. Labels 0 and 1 belong to the win goal, and labels 2 and 3 to the
// loss limit.
INSTANTIATE_TEST_SUITE_P(
    Goals, SliderTest,
    ::testing::Values(SliderCase{Goal::win, 15, 0, 1, "15%", "$22", "Win Goal Percent"},
                      SliderCase{Goal::win, 100, 0, 1, "100%", "$150", "Win Goal Percent"},
                      SliderCase{Goal::loss, 73, 2, 3, "73%", "$110", "Loss Limit Percent"},
                      SliderCase{Goal::loss, 1, 2, 3, "1%", "$2", "Loss Limit Percent"}));

TEST_F(PanelTest, SlidersRunFromOneToAHundredInLargeStepsOfFive) {
    moneyPanel->showModel();
    QScrollBar& win = onTable<QScrollBar>(gameName(moneyNames::goalSliders, 0));
    EXPECT_EQ(win.minimum(), 1);
    EXPECT_EQ(win.maximum(), 100);
    win.triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The slider starts at the stored 50 percent, and one page step adds 5, giving 55 in the
    // model.
    EXPECT_EQ(money.winGoalPercent, 55);
}

TEST_F(PanelTest, ASliderMoveLeavesATypedAmountForTheOk) {
    confirmBankroll("$ 300");
    moneyPanel->openForNewBankroll();
    auto& chooser = onTable<QComboBox>(moneyNames::bankrollChooser);
    type(chooser, "$ 750");
    onTable<QScrollBar>(gameName(moneyNames::goalSliders, 1)).setValue(40);
    // The slider's recalculation of the goals leaves the typed text in place, still there for OK
    // to take.
    EXPECT_EQ(chooser.currentText(), "$ 750");
}

// The player's own hands on the chooser: the mouse and the keys through the window.
class ChooserTypingTest : public MoneyWindowsTest {
public:
    QComboBox& chooser() { return onTable<QComboBox>(moneyNames::bankrollChooser); }
    // The chooser's line edit is where clicks land and where the selection is read.
    QLineEdit& field() { return *chooser().lineEdit(); }

    // The game's window as the seat leaves it: 300 offered, goals at 50 and 75 %.
    void openOffered() {
        confirmBankroll("$ 300");
        setSlidersFromPercents(money, *table);
        money.labels.chooserText = offeredBankrollText(Money::dollars(300));
        chooser().clearFocus(); // a hidden panel on a bare surface keeps it
        moneyPanel->openForNewBankroll();
        // Activating the window lets the clicks and key presses that follow give the chooser
        // focus.
        QApplication::setActiveWindow(&surface);
        ASSERT_FALSE(chooser().hasFocus());
        ASSERT_EQ(chooser().currentText(), "$ 300, Click for choices >");
    }
    // Clicks x pixels in from the field's left edge, halfway down.
    void clickField(int x) { QTest::mouseClick(&field(), Qt::LeftButton, {}, QPoint(x, field().height() / 2)); }
    void typeKeys(const char* keys) { QTest::keyClicks(&chooser(), QString::fromLatin1(keys)); }
    QString amountLabel(Goal goal) {
        return tableText(goal == Goal::win ? gameName(moneyNames::goalAmounts, 1)
                                           : gameName(moneyNames::goalAmounts, 3));
    }
};

TEST_F(ChooserTypingTest, TakingTheChooserLeavesItsAmountSelectedSoTypingReplacesIt) {
    const std::pair<const char*, std::function<void(ChooserTypingTest&)>> ways[] = {
        {"a click at its left", [](ChooserTypingTest& t) { t.clickField(3); }},
        {"a click in the caption", [](ChooserTypingTest& t) { t.clickField(t.field().width() / 2); }},
        {"a click at its right", [](ChooserTypingTest& t) { t.clickField(t.field().width() - 3); }},
        {"Tab", [](ChooserTypingTest& t) { t.chooser().setFocus(Qt::TabFocusReason); }},
    };
    for (const auto& [way, take] : ways) {
        SCOPED_TRACE(way);
        // Each way starts from a freshly opened panel; the hide at the end of the loop closes it
        // again.
        openOffered();
        take(*this);
        ASSERT_TRUE(chooser().hasFocus());
        // Taking focus strips the caption to the bare amount and selects all of it, so the typed
        // 250 replaces 300 instead of joining it.
        EXPECT_EQ(chooser().currentText(), "300");
        EXPECT_EQ(field().selectedText(), "300");
        typeKeys("250");
        EXPECT_EQ(chooser().currentText(), "250");
        click(onTable(moneyNames::ok));
        EXPECT_EQ(table->human().bankroll, Money::dollars(250));
        // The next opening shows the amount taken, cleanly.
        moneyPanel->openForNewBankroll();
        // The next opening shows $250 in the entries' two-blank form, not as it was typed.
        EXPECT_EQ(chooser().currentText(), "$  250");
        moneyPanel->hide();
    }
}

TEST_F(ChooserTypingTest, AClickOnAPickedEntryAlsoLeavesItsAmountToTypeOver) {
    openOffered();
    clickField(3);
    pickEntry(chooser(), 4);
    ASSERT_TRUE(chooser().hasFocus());
    ASSERT_EQ(chooser().currentText(), "$  500");
    clickField(field().width() / 2);
    // Even with an entry picked, a click in the text strips it to "500" and selects that, so
    // typing 7 gives "7".
    EXPECT_EQ(field().selectedText(), "500");
    typeKeys("7");
    EXPECT_EQ(chooser().currentText(), "7");
    // Once it is the amount alone, a click puts the cursor where it falls.
    clickField(field().width() - 3);
    typeKeys("5");
    // The click at the right end put the cursor after the 7, so the 5 follows it.
    EXPECT_EQ(chooser().currentText(), "75");
}

// Typed 200 over 300, both sliders to 10 %: the goals are 10 % of 200, on
// the panel, on the money display and after the OK.
TEST_F(ChooserTypingTest, GoalsFollowTheTypedBankrollAndTheOkKeepsThem) {
    openOffered();
    ASSERT_EQ(amountLabel(Goal::win), "$150");
    clickField(field().width() / 2);
    typeKeys("200");
    // Typing 200 moves the goal labels before any OK: 50% is $100 and 75% is $150. The money
    // display's win figure follows as well, while the bankroll itself waits.
    EXPECT_EQ(amountLabel(Goal::win), "$100");
    EXPECT_EQ(amountLabel(Goal::loss), "$150");
    EXPECT_EQ(money.labels.winGoalFigure, "$100");
    EXPECT_EQ(table->human().bankroll, Money::dollars(300)); // until the OK

    onTable<QScrollBar>(gameName(moneyNames::goalSliders, 0)).setValue(10);
    onTable<QScrollBar>(gameName(moneyNames::goalSliders, 1)).setValue(10);
    EXPECT_EQ(amountLabel(Goal::win), "$20");
    EXPECT_EQ(amountLabel(Goal::loss), "$20");

    click(onTable(moneyNames::ok));
    EXPECT_EQ(table->human().bankroll, Money::dollars(200));
    // OK keeps the slider goals of the typed amount, 10% of 200, in the model and in the display
    // figures.
    EXPECT_EQ(money.winGoalAmount, Money::dollars(20));
    EXPECT_EQ(money.lossLimitAmount, Money::dollars(20));
    EXPECT_EQ(money.labels.winGoalFigure, "$20");
    EXPECT_EQ(money.labels.lossLimitFigure, "$20");
}

// Without a slider moved, the OK still leaves the goals of the amount it took.
TEST_F(ChooserTypingTest, TheOkSetsTheGoalsOfATypedBankrollExactly) {
    openOffered();
    clickField(field().width() / 2);
    typeKeys("150");
    click(onTable(moneyNames::ok));
    EXPECT_EQ(money.labels.winGoalFigure, "$75");
    // OK stores the exact 75% of $150, $112.50, shown as "$112.5", where the slider labels would
    // round it to whole dollars.
    EXPECT_EQ(money.labels.lossLimitFigure, "$112.5");
}

TEST_F(PanelTest, ShowingTheStoredGoalsIsNoMoveOfThePlayer) {
    money.winGoalPercent = 30;
    // Putting the stored 30 on the slider writes no setting and sends no change notice, unlike a
    // move by the player.
    moneyPanel->showModel();
    EXPECT_EQ(onTable<QScrollBar>(gameName(moneyNames::goalSliders, 0)).value(), 30);
    EXPECT_EQ(settings.readSetting("parameters", "Win Goal Percent"), "");
    EXPECT_FALSE(heard("money changed"));
}

TEST_F(PanelTest, SkipBoxSwitchesTheMoneyManagerAndTheDealerSaysSo) {
    auto& box = onTable<QCheckBox>(moneyNames::skipMoneyManager);
    box.click();
    EXPECT_TRUE(money.skipMoneyManager);
    EXPECT_EQ(settings.readSetting("parameters", "Skip Money Manager"), "true");
    box.click();
    EXPECT_FALSE(money.skipMoneyManager);
    EXPECT_EQ(settings.readSetting("parameters", "Skip Money Manager"), "false");
    // Each click speaks the new state, in order; the first line keeps its trailing blank.
    EXPECT_EQ(calls, (std::vector<std::string>{"say: The Money Manager will not activate. ",
                                               "say: The Money Manager will activate."}));
}

TEST_F(PanelTest, StoredSkipSettingTicksTheBoxSilently) {
    // A stored true ticks the box when the panel shows, with no speech and no calls.
    money.skipMoneyManager = true;
    moneyPanel->showModel();
    EXPECT_TRUE(onTable<QCheckBox>(moneyNames::skipMoneyManager).isChecked());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PanelTest, InformationClicksThenStartsTheLesson) {
    click(onTable(moneyNames::information));
    // Information plays the same click sound as OK before it starts the lesson.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 7", "money manager lesson"}));
}

// While its OK waits, Enter presses it from wherever the keyboard is on the
// table, but for the panel's own buttons, which keep theirs.
TEST_F(PanelTest, EnterPressesTheWaitingOkButNotOverThePanelsOwnButtons) {
    QWidget elsewhere(&surface);
    EXPECT_FALSE(moneyPanel->takesEnterFrom(elsewhere));  // nothing waits yet
    moneyPanel->showModel();
    moneyPanel->show();
    const struct {
        const char* focus;
        bool takenByOk;
    } cases[] = {{moneyNames::ok, false},
                 {moneyNames::back, false},
                 {moneyNames::information, false},
                 {moneyNames::skipMoneyManager, true},
                 {moneyNames::bankrollChooser, true}};
    // The panel's three buttons answer Enter themselves. The skip box, the chooser and a widget
    // outside the panel pass it to the waiting OK.
    for (const auto& c : cases) EXPECT_EQ(moneyPanel->takesEnterFrom(onTable(c.focus)), c.takenByOk) << c.focus;
    EXPECT_TRUE(moneyPanel->takesEnterFrom(elsewhere));

    QApplication::setActiveWindow(&surface);
    auto& chooser = onTable<QComboBox>(moneyNames::bankrollChooser);
    pickEntry(chooser, 5);
    chooser.setFocus();
    // A real Return in the chooser, after picking $1000, confirms the bankroll and closes the
    // panel as OK does.
    QTest::keyClick(&chooser, Qt::Key_Return);
    EXPECT_TRUE(money.bankrollConfirmed);
    EXPECT_FALSE(moneyPanel->isVisible());
}

TEST_F(PanelTest, BackHidesThePanelAndGoesBackToTheSignIn) {
    moneyPanel->show();
    click(onTable(moneyNames::back));
    EXPECT_FALSE(moneyPanel->isVisible());
    // Back records only the return to the sign-in; no click sound is among the calls.
    EXPECT_EQ(calls, std::vector<std::string>{"back to sign in"});
}

TEST_F(PanelTest, BankRollFromTheStatisticsHasNoBackUntilItsOk) {
    confirmBankroll("$ 300");
    moneyPanel->openForNewBankroll();
    EXPECT_TRUE(moneyPanel->isVisible());
    // Opened for a new bankroll after one was confirmed, the panel offers no way back until OK
    // accepts an amount.
    EXPECT_FALSE(onTable(moneyNames::back).isEnabled());
    pickEntry(onTable<QComboBox>(moneyNames::bankrollChooser), 6);
    click(onTable(moneyNames::ok));
    EXPECT_TRUE(onTable(moneyNames::back).isEnabled());
    // Entry 6 is $2000, and OK gives it to every seat, seat 4 among them.
    EXPECT_EQ(table->seat(4).bankroll, Money::dollars(2000));
}

// The reset command's new game offers the bankroll again and waits for the panel's OK.
TEST_F(PanelTest, ANewGameWaitsForTheBankrollOnThePanel) {
    confirmBankroll("$ 300");
    QString offered;
    bool shownWhileWaiting = false;
    // The callback runs while the flow waits on the panel. It records what the panel shows, then
    // types $750 and presses OK so the flow can go on.
    whenWaiting([&] {
        shownWhileWaiting = moneyPanel->isVisible();
        auto& chooser = onTable<QComboBox>(moneyNames::bankrollChooser);
        offered = chooser.currentText();
        type(chooser, "$ 750");
        click(onTable(moneyNames::ok));
    });
    startFlow(resetMoneyEffects(parts.game));
    GameRun::settle();
    EXPECT_TRUE(shownWhileWaiting);
    // The new game offers the confirmed $300 in its caption form.
    EXPECT_EQ(offered, "$ 300, Click for choices >");
    EXPECT_TRUE(money.bankrollConfirmed);
    EXPECT_EQ(table->human().sessionBankroll, Money::dollars(750));
    EXPECT_FALSE(moneyPanel->isVisible());
}

}  // namespace
}  // namespace rollwell::testing
