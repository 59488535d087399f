#include "table/qt/main_window.h"

namespace rollwell {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("frm_crapsMain");
    setWindowTitle("1 Rollwell Game");
    setFixedSize(tableWidth, tableHeight);
    setStyleSheet("QMainWindow { background-color: rgb(0, 96, 48); }");
}

}  // namespace rollwell
