#pragma once

#include <array>

class QWidget;

namespace rollwell {

class PictureHolder;
class TextLabel;

// The title labels `fxl_gameName_0/1` with the dice tray `fxi_diceTray`, and
// the version label `lbl_version` by the bottom right corner.
struct TableTitles {
    std::array<TextLabel*, 2> gameName{};
    PictureHolder* diceTray = nullptr;
    TextLabel* version = nullptr;
};

TableTitles addTableTitles(QWidget* table);

}  // namespace rollwell
