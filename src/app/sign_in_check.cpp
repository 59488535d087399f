/*
 * Watches a starting game until the sign-in appears. A 50 ms timer rejects every visible message
 * box and logs its text, so the start-up is never held by a dialog. A one-minute single-shot timer
 * sets the limit. Whichever comes first, signInOpened or the limit, stops both timers, closes the
 * game window and ends the event loop. The exit status is 0 only when the sign-in panel is
 * visible.
 */
#include "app/sign_in_check.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "signin/qt/sign_in_panel.h"
#include "table/qt/table_game.h"

namespace rollwell {

namespace {
constexpr int watchMilliseconds = 50;
// The start-up takes a few seconds; a minute means it is stuck.
constexpr int startUpLimitMilliseconds = 60'000;
}  // namespace

SignInCheck::SignInCheck(TableGame& game) : game_(game) {
    // Each connection uses watch_ as its context, so the lambdas stop firing once the check, and
    // with it watch_, is destroyed.
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { answerMessageBoxes(); });
    QObject::connect(&game_, &TableGame::signInOpened, &watch_,
                     [this] { finish(game_.signIn().signInPanel().isVisible()); });
    limit_.setSingleShot(true);
    QObject::connect(&limit_, &QTimer::timeout, &watch_, [this] { finish(false); });
    watch_.start(watchMilliseconds);
    limit_.start(startUpLimitMilliseconds);
}

void SignInCheck::answerMessageBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr || !box->isVisible()) continue;
        std::fprintf(stderr, "rollwell: message at start-up: %s\n", qPrintable(box->text()));
        box->reject();
    }
}

void SignInCheck::finish(bool signInUp) {
    watch_.stop();
    limit_.stop();
    game_.window().close();
    if (!signInUp) std::fprintf(stderr, "rollwell: the start-up did not reach the sign-in\n");
    QCoreApplication::exit(signInUp ? 0 : 1);
}

}  // namespace rollwell
