#pragma once

#include <QDialog>

namespace rollwell {

// The About box `frm_about`: the program's title, maker, version and
// description, the licence of the game's own code and the credits. It opens
// window-modal, without holding the game, until "OK" (Enter) or Escape closes it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The description, seven texts joined as they have always read.
    static QString description();
};

}  // namespace rollwell
