#pragma once

#include <QLineEdit>

#include "base/colour.h"

class QTimer;

namespace rollwell {

// The name box `txt_playerName`: white bold centred text on dark blue, ten
// characters at most. While flashing its background swaps to light blue and
// back every second on the game clock; the timer `tmr_flashName` only
// repaints it.
class NameBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NameBox(QWidget* parent);

    // Turning the flashing on starts it from dark blue; on again keeps its beat.
    void setFlashing(bool flashing);
    bool isFlashing() const { return flashing_; }
    // Dark blue now; a flashing box swaps afresh from here.
    void darken();
    Rgb background() const;

signals:
    // Any key; Enter also gives enterPressed instead of typing.
    void keyPressed();
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* flashTimer_;
    bool flashing_ = false;
    qint64 flashStartedAt_ = 0;
};

}  // namespace rollwell
