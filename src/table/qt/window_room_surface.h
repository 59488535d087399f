#pragma once

#include <functional>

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
    // The elements of windows the main window does not own (the sign-in's,
    // the money manager's) go there.
    void colourOthersWith(std::function<void(RoomElement, Rgb)> others) { others_ = std::move(others); }

private:
    std::function<void(RoomElement, Rgb)> others_;
    MainWindow& window_;
    TableView& view_;
    const TableState& table_;
};

}  // namespace rollwell
