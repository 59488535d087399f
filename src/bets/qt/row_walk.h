#pragma once

#include <QObject>
#include <vector>

namespace rollwell {

class BetMenuPanel;
class BetPanels;
class TextLabel;

// The arrows walk the rows of the open bet panel, or of the bet menu when
// none is open, round and round in reading order; the row reached takes the
// keyboard and lights as under the pointer. They work while the menu's rows
// can be clicked.
class RowWalk : public QObject {
    Q_OBJECT

public:
    RowWalk(BetMenuPanel& menu, BetPanels& panels);

private:
    void step(int by);
    // The rows the arrows walk now, in reading order.
    std::vector<TextLabel*> walkedRows() const;

    BetMenuPanel& menu_;
    BetPanels& panels_;
};

}  // namespace rollwell
