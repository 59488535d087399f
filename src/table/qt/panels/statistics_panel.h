#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class Button3D;
class TextLabel;

// The statistics panel `ssp_crapsStats`, "Game Stats": eight rows of a title
// `fxl_title_k` and a value `fxl_statsInfo_k`, k being the value's index in
// the model, the name of the table in play, and the "Bank Roll" and "End"
// buttons.
class StatisticsPanel : public Panel3D {
    Q_OBJECT

public:
    static constexpr int valueCount = 8;

    explicit StatisticsPanel(QWidget* parent);

    TextLabel& heading() { return *heading_; }
    TextLabel& value(int index) { return *values_.at(static_cast<std::size_t>(index)); }
    TextLabel& tableName() { return *tableName_; }
    Button3D& bankRoll() { return *bankRoll_; }
    Button3D& end() { return *end_; }

private:
    TextLabel* heading_;
    std::array<TextLabel*, valueCount> values_{};
    TextLabel* tableName_;
    Button3D* bankRoll_;
    Button3D* end_;
};

}  // namespace rollwell
