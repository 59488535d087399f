#include "app/sign_in_check.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "signin/qt/sign_in_panel.h"
#include "table/qt/table_game.h"

namespace rollwell {

namespace {
constexpr int watchMilliseconds = 50;
}

// The start-up waits by pumping events, and a message box by its own loop:
// the watch runs in either.
SignInCheck::SignInCheck() {
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { answerMessageBoxes(); });
    watch_.start(watchMilliseconds);
}

void SignInCheck::answerMessageBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr || !box->isVisible()) continue;
        std::fprintf(stderr, "rollwell: message at start-up: %s\n", qPrintable(box->text()));
        box->reject();
    }
}

int SignInCheck::finish(TableGame& game) {
    watch_.stop();
    const bool signInUp = game.signIn().signInPanel().isVisible();
    game.window().close();
    if (signInUp) return 0;
    std::fprintf(stderr, "rollwell: the start-up ended before the sign-in\n");
    return 1;
}

}  // namespace rollwell
