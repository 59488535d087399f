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
    SignInCheck();
    // After the start-up: closes the game as its window's close would and
    // gives the exit status, 0 when the sign-in showed, else 1.
    int finish(TableGame& game);

private:
    void answerMessageBoxes();

    QTimer watch_;
};

}  // namespace rollwell
