// rollwell-shots OUTDIR: plays a short game on the real window and saves
// what a player sees: the sign-in, the seat choice, the money manager, the
// table after bets and rolls, the roll history, the characters talking, a
// bet being placed, the game's result, the options panel, a lesson, the manual
// at "How to play", the About box, and the casino table: chosen in the
// options, then in play with bets that stand off the come-out. It starts as the game does, at the
// scale that fits the screen, and first prints the window's size and pixel ratio.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>

#include "bets/bet_families.h"
#include "common/window_clicks.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/dice_source.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "help/qt/about_box.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "table/qt/display/table_application.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "help/qt/help_control_names.h"
#include "history/qt/history_control_names.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace {

using namespace rollwell;

void placeAmount(TableState& table, Family family, int row, int dollars) {
    BetPanelState panel;
    panel.openFamily = family;
    panel.openRow = row;
    placeChosenAmount(table, panel, "$ " + std::to_string(dollars) + ".00");
}

void click(QWidget& window, const QString& control) {
    if (QWidget* widget = window.findChild<QWidget*>(control)) tools::click(*widget);
}

// The first rolls' dice are chosen so the short game reaches its win goal;
// the rest are fair dice of a fixed seed.
class ShotDice final : public DiceSource {
public:
    std::deque<ThrownDice> next;
    ThrownDice nextDice() override {
        if (next.empty()) return fair_.nextDice();
        const ThrownDice dice = next.front();
        next.pop_front();
        return dice;
    }

private:
    SeededRandom seeded_{2026};
    RandomDice fair_{seeded_};
};

void typeInto(QWidget& window, const QString& control, const QString& text) {
    if (auto* box = window.findChild<QLineEdit*>(control)) tools::typeInto(*box, text);
}

// Runs `step` from inside the game's next wait, once `control` shows.
void whenShown(QWidget& window, const QString& control, std::function<void()> step) {
    auto* waiter = new QTimer(&window);
    QObject::connect(waiter, &QTimer::timeout, waiter, [&window, waiter, control, step] {
        QWidget* widget = window.findChild<QWidget*>(control);
        if (widget == nullptr || !widget->isVisible()) return;
        waiter->deleteLater();
        step();
    });
    waiter->start(0);
}

bool save(QWidget& window, const QDir& folder, const char* name) {
    GameRun::events();
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// A step of the game that never came leaves its picture untaken: that is a failure too.
bool everyShotTaken(const QDir& folder) {
    bool all = true;
    for (const char* name : {"sign_in.png", "choosing_a_seat.png", "money_manager.png", "table_start.png",
                             "game_result.png", "table_after_rolls.png", "history.png",
                             "characters_speaking_and_thinking.png", "placing_a_bet.png", "options.png", "help.png",
                             "lesson.png", "about.png", "casino-options.png", "casino-table.png"}) {
        if (folder.exists(name)) continue;
        std::printf("FAILED no %s\n", name);
        all = false;
    }
    return all;
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir scratch;
    const TableApplication application(argc, argv, scratch.filePath("settings.conf"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: rollwell-shots OUTDIR\n");
        return 2;
    }
    QDir out(arguments[1]);
    out.mkpath(".");
    GameClock::VirtualTime virtualTime;
    ShotDice dice;
    TableGame game({.settingsFile = scratch.filePath("settings.conf"),
                    .dataFolder = scratch.filePath("Data"),
                    .seed = 2026,
                    .dice = &dice,
                    .scaleOverDesktop = application.scaleOverDesktop()});
    game.start();
    GameRun::settle();  // the title, and the crew coming in, up to the sign-in
    MainWindow& window = game.window();
    TableState& table = game.table();
    std::printf("window %dx%d at ratio %g\n", window.width(), window.height(), window.devicePixelRatioF());
    GameRun::forTime(1500);  // the players come to the table
    bool ok = save(window, out, "sign_in.png");
    window.takeTitleAway();

    typeInto(window, signInNames::nameBox, QStringLiteral("Robin"));
    click(window, signInNames::ok);
    ok = save(window, out, "choosing_a_seat.png") && ok;

    // The seat's bankroll offered, a win goal of 5 % and OK.
    whenShown(window, moneyNames::moneyManager, [&] {
        if (auto* winGoal = window.findChild<QAbstractSlider*>(gameName(moneyNames::goalSliders, 0)))
            winGoal->setValue(5);
        ok = save(window, out, "money_manager.png") && ok;
        click(window, moneyNames::ok);
    });
    click(window, gameName(signInNames::seatMarkers, 3));
    ok = save(window, out, "table_start.png") && ok;
    // Robin needs no lesson: it would keep the menu to the proposition bets.
    click(window, tableNames::skipLesson);

    // Whenever a game ends, the first result is photographed and every one is OK'd.
    bool resultSaved = false;
    QTimer resultWatcher;
    QObject::connect(&resultWatcher, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != moneyNames::winGoalWindow || !top->isVisible()) continue;
            if (!resultSaved) ok = save(*top, out, "game_result.png") && ok;
            resultSaved = true;
            click(*top, moneyNames::winGoalOk);
        }
    });
    resultWatcher.start(0);

    auto betAndRoll = [&] {
        placeAmount(table, Family::passCome, 0, 10);
        placeAmount(table, Family::place, 2, 12);
        placeAmount(table, Family::field, 0, 5);
        placeAmount(table, Family::proposition, 6, 5);
        game.roll().rollDice();
        GameRun::settle();
    };
    // Point six, then rolls that leave it on.
    dice.next = {{2, 4}, {2, 3}, {5, 5}, {4, 4}, {1, 2}};
    for (int roll = 0; roll < 4; ++roll) betAndRoll();
    ok = save(window, out, "table_after_rolls.png") && ok;

    // The roll history opens at the last roll, with the player's bets.
    whenShown(window, historyNames::historyWindow, [&] {
        QWidget& history = *window.findChild<QWidget*>(historyNames::historyWindow);
        ok = save(history, out, "history.png") && ok;
        click(history, historyNames::ok);
    });
    click(window, gameName(tableNames::peripheryButtons, 0));

    // The dealer calls a roll while a player thinks.
    betAndRoll();
    GameRun::forTime(900);
    game.characters().character(4)->think(QStringLiteral("Come on, shooter, one more hard eight and I buy the round!"));
    GameRun::forTime(700);
    ok = save(window, out, "characters_speaking_and_thinking.png") && ok;

    // The player bets the place 6 through the menu and the amount panel.
    click(window, tableNames::hideResults);
    click(window, gameName(betNames::menuRows, 3));
    click(window, gameName(betNames::placeAmounts, 2));
    click(window, gameName(betNames::amountLabels, 2));
    ok = save(window, out, "placing_a_bet.png") && ok;

    // The point is made: the win goal is met and the result window shows.
    placeAmount(table, Family::place, 2, 120);
    dice.next = {{3, 3}};
    game.roll().rollDice();
    GameRun::settle();
    if (!resultSaved) std::printf("FAILED no game result\n");

    // The options panel, then a lesson from its chooser while the dealer says it.
    click(window, betNames::options);
    ok = save(window, out, "options.png") && ok;
    click(window, optionNames::gameLessons);
    whenShown(window, tableNames::skipLesson, [&] {
        GameRun::forTime(2500);
        ok = save(window, out, "lesson.png") && ok;
        click(window, tableNames::skipLesson);
    });
    if (auto* lesson = window.findChild<QAbstractButton*>(gameName(optionNames::lessons, 2))) lesson->click();

    // "Help" opens the manual and holds the table until OK.
    whenShown(window, helpNames::helpWindow, [&] {
        QWidget& help = *window.findChild<QWidget*>(helpNames::helpWindow);
        ok = save(help, out, "help.png") && ok;
        help.close();
        click(window, tableNames::yes);
    });
    click(window, optionNames::help);
    AboutBox about(&window);
    about.show();
    ok = save(about, out, "about.png") && ok;
    about.close();

    // A seven-out takes every bet: the casino table is chosen with nothing down, while the dealer says so.
    dice.next = {{3, 4}};
    game.roll().rollDice();
    GameRun::settle();
    click(window, tableNames::hideResults);
    click(window, betNames::options);
    if (auto* tables = window.findChild<QComboBox*>(optionNames::table)) {
        const int casino = tables->findText(QStringLiteral("Casino table"));
        tables->setCurrentIndex(casino);
        emit tables->activated(casino);
    }
    GameRun::forTime(1500);
    ok = save(window, out, "casino-options.png") && ok;
    click(window, optionNames::close);
    if (table.rules.kind != TableKind::casino) std::printf("FAILED the casino table is not in play\n");
    // A come-out at the casino: the place bets and the hard way stand off, and the
    // place panel shows the working switch.
    placeAmount(table, Family::passCome, 0, 10);
    placeAmount(table, Family::place, 2, 12);
    placeAmount(table, Family::place, 3, 12);
    placeAmount(table, Family::proposition, 6, 5);
    click(window, gameName(betNames::menuRows, 3));
    GameRun::forTime(3000);
    ok = save(window, out, "casino-table.png") && ok;
    return everyShotTaken(out) && ok && resultSaved ? 0 : 1;
}
