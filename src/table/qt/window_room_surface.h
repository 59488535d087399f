#pragma once

#include "table/qt/room_surface.h"

namespace rollwell {

class MainWindow;
class TableView;
struct TableState;

// The room's changes as the main window and the table view take them.
class WindowRoomSurface final : public RoomSurface {
public:
    WindowRoomSurface(MainWindow& window, TableView& view, const TableState& table)
        : window_(window), view_(view), table_(table) {}

    void hideDiceAndPucks() override;
    void setElementColour(RoomElement element, Rgb colour) override;
    void setBackground(const QPixmap& picture) override;
    void setTableSign(const QPixmap& picture, int left) override;
    void showPuck() override;

private:
    MainWindow& window_;
    TableView& view_;
    const TableState& table_;
};

}  // namespace rollwell
