#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <string>

#include "money/goal_amounts.h"

class QComboBox;
class QScrollBar;
class QWidget;

namespace rollwell {

class TextLabel;
struct MoneyManager;

// Where one goal's percent label, slider and amount label stand.
struct GoalRowPlaces {
    QPoint percent;
    QPoint slider;
    QPoint amount;
};

// Where the bankroll chooser and the goal headings and rows stand in their panel.
struct BankrollPlaces {
    QPoint chooser;
    QPoint winHeading;
    GoalRowPlaces winRow;
    QPoint lossHeading;
    GoalRowPlaces lossRow;
};

// The bankroll chooser `cbo_lendAmount` with the win-goal and loss-limit
// sliders `hsc_moneyManager_0/1` and their labels `flx_mmAmount_0..3`, as
// both the money-manager panel and the result window's sub-panel hold them.
// The chooser is editable: a typed amount is read by the panel's OK. Taking
// the chooser to type (a click, Tab) leaves its amount alone in it, selected,
// so what the player types replaces it rather than mixing with the caption.
class BankrollControls : public QObject {
    Q_OBJECT

public:
    BankrollControls(QWidget* panel, const BankrollPlaces& places);

    QComboBox& chooser() { return *chooser_; }
    QScrollBar& slider(Goal goal) { return *sliders_[index(goal)]; }
    // 0 and 1 the win goal's percent and amount, 2 and 3 the loss limit's.
    TextLabel& amountLabel(int index) { return *labels_.at(static_cast<std::size_t>(index)); }
    std::string chooserText() const;

    void showChooser(const std::string& text);
    // The sliders at the stored percents, without counting as the player's
    // moves, and the goal labels.
    void showGoals(const MoneyManager& money);

signals:
    void choicePicked(int index);
    // The player changed the chooser's text by typing.
    void bankrollTyped();
    void goalMoved(rollwell::Goal goal, int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(Goal goal) { return goal == Goal::win ? 0 : 1; }
    void addGoalRow(QWidget* panel, Goal goal, const GoalRowPlaces& places);
    bool showsMoreThanTheAmount() const;
    void readyForTyping();

    QComboBox* chooser_;
    std::array<QScrollBar*, 2> sliders_{};
    std::array<TextLabel*, 4> labels_{};
    // The chooser took the focus by a click whose press is still to come.
    bool selectOnPress_ = false;
};

}  // namespace rollwell
