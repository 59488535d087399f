/*
 * Starts the game. It first answers --help and --version on a plain core application, then builds
 * the table application and reads the command line again. It builds the game setup from the clock,
 * or from --seed when given, and runs the event loop. With --quit-at-sign-in, a SignInCheck is
 * attached to the game before it starts, and that check ends the loop with its own status.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

#include "app/sign_in_check.h"
#include "kit/qt/program_identity.h"
#include "table/qt/display/table_application.h"
#include "table/qt/table_game.h"

namespace {

// Who the program is, for the application object of the moment.
void nameTheProgram() {
    // The user's data folder is named after the program, whatever its file is called.
    QCoreApplication::setApplicationName(QStringLiteral("rollwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ROLLWELL_APP_ID));
    const rollwell::ProgramVersion version = rollwell::programVersion();
    // Joins the three parts with dots; a version of 1, 4 and 2 becomes "1.4.2".
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
}

struct CommandLine {
    QCommandLineParser parser;
    // The options are members declared after the parser, so they are built after it; help and
    // version register themselves here, and the other two are added in the constructor body.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Replays the game of this seed: the same clicks bring the same "
                                           "shooters, computer bets and dice."),
                            QStringLiteral("N")};
    QCommandLineOption quitAtSignIn{
        QStringLiteral("quit-at-sign-in"),
        QStringLiteral("Starts as usual and closes once the sign-in is up, with status 0 (1 when the start-up "
                       "stopped before it): a check that the game finds all its files.")};

    CommandLine() {
        parser.setApplicationDescription(QStringLiteral("Bank craps at a six-seat table."));
        parser.addOption(seed);
        parser.addOption(quitAtSignIn);
    }
};

// --help and --version answer before any window system is reached, so that
// they work without a display (a bug report asks for the version).
void answerWithoutADisplay(int argc, char* argv[]) {
    // This core application is destroyed when the function returns, before main builds the table
    // application, so only one application object exists at a time; showHelp and showVersion exit
    // the process themselves.
    const QCoreApplication plain(argc, argv);
    nameTheProgram();
    CommandLine line;
    // parse, unlike process, does not stop on an unknown option, so options meant for the full
    // start pass through here and any error is reported by process in main.
    line.parser.parse(QCoreApplication::arguments());
    if (line.parser.isSet(line.help)) line.parser.showHelp();
    if (line.parser.isSet(line.version)) line.parser.showVersion();
}

}  // namespace

int main(int argc, char* argv[]) {
    answerWithoutADisplay(argc, argv);
    const rollwell::TableApplication app(argc, argv, QString());
    // Called again because the names belong to the application object, and this is a new one.
    nameTheProgram();
    CommandLine line;
    line.parser.process(QCoreApplication::arguments());

    rollwell::GameSetup setup = rollwell::GameSetup::fromClock();
    setup.scaleOverDesktop = app.scaleOverDesktop();
    if (line.parser.isSet(line.seed)) {
        bool whole = false;
        // toULongLong leaves whole false for text that is not an unsigned whole number or is out
        // of range, such as "-1" or "12x", and the program then exits with status 2 before any
        // game is built.
        setup.seed = line.parser.value(line.seed).toULongLong(&whole);
        if (!whole) {
            std::fprintf(stderr, "rollwell: --seed takes a whole number from 0 to 18446744073709551615\n");
            return 2;
        }
    }
    rollwell::TableGame game(setup);
    std::optional<rollwell::SignInCheck> check;
    // The check is built before start so that it is already connected to signInOpened when the
    // signal fires; the optional keeps it alive until exec returns.
    if (line.parser.isSet(line.quitAtSignIn)) check.emplace(game);
    game.start();
    return QApplication::exec();
}
