#pragma once

#include "kit/qt/widgets/panel_3d.h"

class QCheckBox;

namespace rollwell {

// The answer to the shared question, by the number of its button.
enum class YesNoAnswer { none = 0, yes = 1, no = 2 };

class Button3D;
class TextLabel;

// The shared question `ssp_yesNo`: `lbl_yesNo` over "Yes" `ssc_yesNo_1` and
// "No" `ssc_yesNo_2`, and below them "Don't show this warning"
// `chk_noWarning`, which a panel 63 pixels high leaves out of sight.
class YesNoPanel : public Panel3D {
    Q_OBJECT

public:
    explicit YesNoPanel(QWidget* parent);

    TextLabel& question() { return *question_; }
    Button3D& yes() { return *yes_; }
    Button3D& no() { return *no_; }
    QCheckBox& noWarning() { return *noWarning_; }

    // Shows the question in a panel of this height, in front of the table.
    void ask(const QString& question, int height);

    // Lent to another question: one "OK" under `text`, the panel centred on
    // the table; the no-bets question's text is kept for the way back.
    void showLentForm(const QString& text);
    // Back to "Yes" and "No" under the kept question, hidden, at `home`.
    void takeBackOwnForm(QPoint home);

signals:
    // 1 for "Yes", 2 for "No".
    void answered(int index);

private:
    TextLabel* question_;
    Button3D* yes_;
    Button3D* no_;
    QCheckBox* noWarning_;
    QString ownQuestion_;
};

}  // namespace rollwell
