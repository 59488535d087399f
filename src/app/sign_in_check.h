#pragma once

#include <QTimer>

namespace rollwell {

class TableGame;

// `rollwell --quit-at-sign-in`: the game starts as a player would see it and
// closes as soon as the sign-in is up, so an installed game can be checked
// without anyone at the screen. A message box that comes up meanwhile (the
// missing characters' message) is written to standard error and answered,
// since nobody is there to answer it.
class SignInCheck {
public:
    // Watches `game` from before its start-up: once the sign-in is up the
    // game is closed as its window's close would and the application's loop
    // ends with 0; after a start-up that took too long, with 1.
    explicit SignInCheck(TableGame& game);

private:
    void answerMessageBoxes();
    void finish(bool signInUp);

    TableGame& game_;
    QTimer watch_;
    QTimer limit_;
};

}  // namespace rollwell
