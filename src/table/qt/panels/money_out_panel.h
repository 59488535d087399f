#pragma once

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class TextLabel;

// `ssp_generic_0`: the human's money out on the table, `fxl_generic_0`.
class MoneyOutPanel : public Panel3D {
    Q_OBJECT

public:
    explicit MoneyOutPanel(QWidget* parent);

    TextLabel& amount() { return *amount_; }

private:
    TextLabel* amount_;
};

}  // namespace rollwell
