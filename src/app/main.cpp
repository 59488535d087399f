#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/sign_in_check.h"
#include "kit/qt/program_identity.h"
#include "table/qt/display/table_application.h"
#include "table/qt/table_game.h"

int main(int argc, char* argv[]) {
    const rollwell::TableApplication app(argc, argv, QString());
    // The user's data folder is named after the program, whatever its file is called.
    QApplication::setApplicationName(QStringLiteral("rollwell"));
    QApplication::setDesktopFileName(QStringLiteral(ROLLWELL_APP_ID));
    const rollwell::ProgramVersion version = rollwell::programVersion();
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Bank craps at a six-seat table."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Replays the game of this seed: the same clicks bring the same "
                                                 "shooters, computer bets and dice."),
                                  QStringLiteral("N"));
    options.addOption(seed);
    const QCommandLineOption quitAtSignIn(
        QStringLiteral("quit-at-sign-in"),
        QStringLiteral("Starts as usual and closes once the sign-in is up, with status 0 (1 when the start-up "
                       "stopped before it): a check that the game finds all its files."));
    options.addOption(quitAtSignIn);
    options.process(QCoreApplication::arguments());

    rollwell::GameSetup setup = rollwell::GameSetup::fromClock();
    setup.scaleOverDesktop = app.scaleOverDesktop();
    if (options.isSet(seed)) {
        bool whole = false;
        setup.seed = options.value(seed).toULongLong(&whole);
        if (!whole) {
            std::fprintf(stderr, "rollwell: --seed takes a whole number from 0 to 18446744073709551615\n");
            return 2;
        }
    }
    rollwell::TableGame game(setup);
    if (options.isSet(quitAtSignIn)) {
        rollwell::SignInCheck check;
        game.start();
        return check.finish(game);
    }
    game.start();
    return QApplication::exec();
}
