#pragma once

#include "kit/qt/widgets/panel_3d.h"

class QListWidget;

namespace rollwell {

class Button3D;
class NameBox;
class TextLabel;
struct SignInState;

// The sign-in panel `ssp_signIn`: the heading "Sign In" `fxl_signInHeader`,
// the name box, the name list `lst_names`, "Remove From List"
// `cmd_removeName` over the heading, "OK" `ssc_inputName_0` and "Clear"
// `ssc_inputName_1`.
class SignInPanel : public Panel3D {
    Q_OBJECT

public:
    explicit SignInPanel(QWidget* parent);

    NameBox& nameBox() { return *nameBox_; }
    QListWidget& names() { return *names_; }
    Button3D& removeName() { return *removeName_; }
    Button3D& ok() { return *ok_; }
    Button3D& clear() { return *clear_; }

    // The box, the list and "Remove From List" as the sign-in has them.
    void showState(const SignInState& state);
    // The room's colours: the name list's background and the heading's.
    void setListColour(const QColor& colour);
    void setHeadingColour(const QColor& colour);

private:
    void showNames(const SignInState& state);

    TextLabel* heading_;
    NameBox* nameBox_;
    QListWidget* names_;
    Button3D* removeName_;
    Button3D* ok_;
    Button3D* clear_;
};

}  // namespace rollwell
