#include <QApplication>

#include "table/qt/table_game.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rollwell::TableGame game;
    game.start();
    return app.exec();
}
