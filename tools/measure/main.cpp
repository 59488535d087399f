// rollwell-measure [--started-at NS]: starts the real game offscreen on the
// virtual clock and prints what it costs apart from its deliberate waits:
// from the program's start (NS, nanoseconds of the epoch, when the caller
// noted it; else main's entry) to the window shown and to the sign-in
// ready, the work of each of 200 rolls, and the resident memory after them
// with every character loaded; then the game time from the click on Roll
// Dice to Roll Dice usable again over forty rolls with betting, with Quick
// Rolls off and then on, and each forty's total. The virtual clock takes
// the time out of the waits (the opening title, the players walking in, the
// dice rolling, the crew talking) and times the characters' gestures by
// their frames on game time, so a roll's game time is what the player
// waits. Real time a wait still spends with nothing to do is left out of
// the work (GameRun::idleNanoseconds), and printed. scripts/measure runs
// it in a Release tree.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "common/window_clicks.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "sim/resident_memory.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace {

using namespace rollwell;
using Clock = std::chrono::system_clock;

constexpr int rollsMeasured = 200;
// Forty rolls with betting, a short session at the table, timed with Quick
// Rolls off and then on.
constexpr int rollsTimedFromTheClick = 40;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double idleMilliseconds() { return static_cast<double>(GameRun::idleNanoseconds()) / 1e6; }

// The caller's note of when it started the program, else main's entry.
Clock::time_point programStart(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--started-at") == 0)
        return Clock::time_point(std::chrono::nanoseconds(std::strtoll(argv[2], nullptr, 10)));
    return Clock::now();
}

// The work done when the main window first draws itself.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(Clock::time_point start) : start_(start) {}
    double milliseconds = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && milliseconds < 0)
            milliseconds = millisecondsSince(start_) - idleMilliseconds();
        return false;
    }

private:
    Clock::time_point start_;
};

QWidget& control(TableGame& game, const QString& name) {
    QWidget* found = game.window().findChild<QWidget*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "rollwell-measure: the game has no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return *found;
}

// A player signs in, takes seat 3, keeps the offered bankroll with the money
// manager off (so no game ends between the rolls measured) and skips the lesson.
void sitDown(TableGame& game) {
    tools::typeInto(control(game, signInNames::nameBox), QStringLiteral("Timer"));
    tools::click(control(game, signInNames::ok));
    auto* waiter = new QTimer(&game.window());
    QObject::connect(waiter, &QTimer::timeout, waiter, [&game, waiter] {
        if (!control(game, moneyNames::moneyManager).isVisible()) return;
        tools::click(control(game, moneyNames::skipMoneyManager));
        tools::click(control(game, moneyNames::ok));
        waiter->deleteLater();
    });
    waiter->start(0);
    tools::click(control(game, gameName(signInNames::seatMarkers, 3)));
    tools::click(control(game, tableNames::skipLesson));
}

void placeAmount(TableState& table, Family family, int row, int dollars) {
    BetPanelState panel;
    panel.openFamily = family;
    panel.openRow = row;
    placeChosenAmount(table, panel, "$ " + std::to_string(dollars) + ".00");
}

// The player's usual bets: the line, the place 6, the field and a hard 8.
void placeBets(TableState& table) {
    if (table.seat(table.humanSeat).bets[slot::comeBox].isZero()) placeAmount(table, Family::passCome, 0, 10);
    if (table.seat(table.humanSeat).bets[slot::place + 2].isZero()) placeAmount(table, Family::place, 2, 12);
    placeAmount(table, Family::field, 0, 5);
    placeAmount(table, Family::proposition, 6, 5);
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// All eleven are loaded; the walking dealer is let go once he has walked in.
int charactersAtTable(TableGame& game) {
    int present = 0;
    for (int slot = 1; slot <= characterSlotCount; ++slot) present += game.characters().character(slot) != nullptr;
    return present;
}

}  // namespace

// Game time, on the virtual clock, of each roll from the click to Roll Dice
// usable again, the player's bets placed before each.
std::vector<double> clickToReadyMilliseconds(TableGame& game, int rolls) {
    QWidget& rollDice = control(game, betNames::rollDice);
    std::vector<double> gameMilliseconds;
    for (int roll = 0; roll < rolls; ++roll) {
        placeBets(game.table());
        const qint64 clicked = GameClock::now();
        tools::click(rollDice);
        if (!rollDice.isEnabled()) GameRun::until([&rollDice] { return rollDice.isEnabled(); }, 60'000);
        gameMilliseconds.push_back(static_cast<double>(GameClock::now() - clicked));
    }
    return gameMilliseconds;
}

double total(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return sum;
}

void printClickToReady(const char* prefix, const std::vector<double>& gameMilliseconds) {
    std::printf("%sclick_to_ready_game_ms_median %.0f\n", prefix, percentile(gameMilliseconds, 0.5));
    std::printf("%sclick_to_ready_game_ms_max %.0f\n", prefix, percentile(gameMilliseconds, 1.0));
    std::printf("%sforty_rolls_game_s %.1f\n", prefix, total(gameMilliseconds) / 1000);
}

int main(int argc, char* argv[]) {
    const Clock::time_point start = programStart(argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    GameClock::VirtualTime virtualTime;
    TableGame game({.settingsFile = scratch.filePath("settings.conf"),
                    .dataFolder = scratch.filePath("Data"),
                    .seed = 2026});
    FirstPaint firstPaint(start);
    game.window().installEventFilter(&firstPaint);

    game.start();
    QWidget& nameBox = control(game, signInNames::nameBox);
    GameRun::until([&] { return nameBox.isVisible() && nameBox.isEnabled(); }, 60'000);
    const double startIdle = idleMilliseconds();
    const double signInReady = millisecondsSince(start) - startIdle;
    game.window().removeEventFilter(&firstPaint);

    sitDown(game);
    TableState& table = game.table();
    std::vector<double> rollMilliseconds;
    double rollIdle = 0;
    for (int roll = 0; roll < rollsMeasured; ++roll) {
        placeBets(table);
        const double idleBefore = idleMilliseconds();
        const Clock::time_point rollStart = Clock::now();
        game.roll().rollDice();
        GameRun::settle();
        const double idle = idleMilliseconds() - idleBefore;
        rollMilliseconds.push_back(millisecondsSince(rollStart) - idle);
        rollIdle += idle;
    }
    const sim::ResidentMemory memory = sim::readResidentMemory();
    const std::vector<double> fullGameMilliseconds = clickToReadyMilliseconds(game, rollsTimedFromTheClick);
    static_cast<QAbstractButton&>(control(game, optionNames::quickRolls)).click();
    const std::vector<double> quickGameMilliseconds = clickToReadyMilliseconds(game, rollsTimedFromTheClick);

    std::printf("window_shown_ms %.1f\n", firstPaint.milliseconds);
    std::printf("sign_in_ready_ms %.1f\n", signInReady);
    std::printf("start_idle_ms %.1f (left out)\n", startIdle);
    std::printf("rolls %d\n", static_cast<int>(rollMilliseconds.size()));
    std::printf("roll_ms_median %.2f\n", percentile(rollMilliseconds, 0.5));
    std::printf("roll_ms_mean %.2f\n", total(rollMilliseconds) / static_cast<double>(rollMilliseconds.size()));
    std::printf("roll_ms_p95 %.2f\n", percentile(rollMilliseconds, 0.95));
    std::printf("roll_ms_max %.2f\n", percentile(rollMilliseconds, 1.0));
    std::printf("roll_idle_ms_mean %.2f (left out)\n", rollIdle / rollsMeasured);
    std::printf("characters_at_table %d\n", charactersAtTable(game));
    printClickToReady("", fullGameMilliseconds);
    printClickToReady("quick_", quickGameMilliseconds);
    std::printf("resident_kib_after_rolls %lld\n", static_cast<long long>(memory.currentKiB));
    std::printf("peak_resident_kib %lld\n", static_cast<long long>(memory.peakKiB));
    const int rollsPlayed = rollsMeasured + 2 * rollsTimedFromTheClick;
    if (table.rollNumber == rollsPlayed) return 0;
    std::fprintf(stderr, "rollwell-measure: %d of %d rolls were played\n", table.rollNumber, rollsPlayed);
    return 1;
}
