#pragma once

#include <QLineEdit>
#include <QString>
#include <QTimer>

#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/game_name.h"
#include "money/qt/money_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_game.h"

namespace rollwell::testing {

// Clicks `button` once `panel` shows, from inside whatever wait the game is in.
inline void clickWhenShown(TableGame& game, const QString& panel, const QString& button) {
    auto* waiter = new QTimer(&game.window());
    QObject::connect(waiter, &QTimer::timeout, waiter, [&game, waiter, panel, button] {
        QWidget* shown = game.window().findChild<QWidget*>(panel);
        if (shown == nullptr || !shown->isVisible()) return;
        click(*shown->findChild<QWidget*>(button));
        waiter->deleteLater();
    });
    waiter->start(0);
}

// A player signs in by name, takes a seat and confirms the bankroll the
// money-manager panel offers, as a player clicking through would.
inline void signInAndSit(TableGame& game, const QString& name, int seat) {
    typeInto(*game.window().findChild<QLineEdit*>(gameName(signInNames::nameBox)), name);
    click(*game.window().findChild<QWidget*>(gameName(signInNames::ok)));
    clickWhenShown(game, gameName(moneyNames::moneyManager), gameName(moneyNames::ok));
    click(*game.window().findChild<QWidget*>(gameName(signInNames::seatMarkers, seat)));
}

}  // namespace rollwell::testing
