// rollwell-shots OUTDIR: plays a short game on the real window and saves
// what a player sees: the table at start, after a bet and after rolls.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/table_state.h"
#include "kit/qt/game_clock.h"
#include "table/qt/table_game.h"

namespace {

using namespace rollwell;

void placeAmount(TableState& table, int family, int row, int dollars) {
    BetPanelState panel;
    panel.openFamily = family;
    panel.openRow = row;
    placeChosenAmount(table, panel, "$ " + std::to_string(dollars) + ".00");
}

// A left click as the mouse gives it.
void click(QWidget& window, const char* control) {
    QWidget* widget = window.findChild<QWidget*>(control);
    if (widget == nullptr) return;
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    GameClock::pumpEvents();
}

bool save(QWidget& window, const QDir& folder, const char* name) {
    GameClock::pumpEvents();
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rollwell-shots OUTDIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(".");
    QTemporaryDir scratch;
    GameClock::VirtualTime virtualTime;
    TableGame game({.settingsFile = scratch.filePath("settings.conf"), .seed = 2026});
    game.start();
    MainWindow& window = game.window();
    TableState& table = game.table();
    bool ok = save(window, out, "table_start.png");
    window.takeTitleAway();

    auto betAndRoll = [&] {
        placeAmount(table, family::passCome, 0, 10);
        placeAmount(table, family::place, 2, 12);
        placeAmount(table, family::field, 0, 5);
        placeAmount(table, family::proposition, 6, 5);
        game.roll().rollDice();
    };
    for (int roll = 0; roll < 4; ++roll) betAndRoll();
    ok = save(window, out, "table_after_rolls.png") && ok;

    // The dealer calls a roll while a player thinks.
    betAndRoll();
    GameClock::waitMilliseconds(900);
    game.characters().character(4)->think(QStringLiteral("Come on, shooter, one more hard eight and I buy the round!"));
    GameClock::waitMilliseconds(700);
    ok = save(window, out, "characters_speaking_and_thinking.png") && ok;

    // The player bets the place 6 through the menu and the amount panel.
    click(window, "ssc_hideResults");
    click(window, "fxl_menu_3");
    click(window, "fxl_placeBetAmount_2");
    click(window, "fxl_betUnit_2");
    ok = save(window, out, "placing_a_bet.png") && ok;
    return ok ? 0 : 1;
}
