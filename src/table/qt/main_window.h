#pragma once

#include <QMainWindow>

namespace rollwell {

// The game's one main window: a fixed 1024 by 768 table.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int tableWidth = 1024;
    static constexpr int tableHeight = 768;

    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace rollwell
