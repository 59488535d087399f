#pragma once

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class Button3D;
class TextLabel;

// The position panel `ssp_choosePos`: the instructions `lbl_choosePos`,
// white on brown, and over their top "<< Back to Sign In" `cmdBzck`.
class PositionPanel : public Panel3D {
    Q_OBJECT

public:
    explicit PositionPanel(QWidget* parent);

    TextLabel& instructions() { return *instructions_; }
    Button3D& backToSignIn() { return *back_; }

private:
    TextLabel* instructions_;
    Button3D* back_;
};

}  // namespace rollwell
