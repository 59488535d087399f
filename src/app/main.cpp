#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "table/qt/display/table_application.h"
#include "table/qt/table_game.h"

int main(int argc, char* argv[]) {
    const rollwell::TableApplication app(argc, argv, QString());
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Bank craps at a six-seat table."));
    options.addHelpOption();
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Replays the game of this seed: the same clicks bring the same "
                                                 "shooters, computer bets and dice."),
                                  QStringLiteral("N"));
    options.addOption(seed);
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
    game.start();
    return QApplication::exec();
}
