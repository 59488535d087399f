#include <QApplication>

#include "table/qt/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rollwell::MainWindow window;
    window.show();
    return app.exec();
}
