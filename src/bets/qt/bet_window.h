#pragma once

class QWidget;

namespace rollwell {

class BetMenuPanel;
class CharacterVoices;

// What the bet menu and its panels need from the window they stand in.
class BetWindow {
public:
    virtual ~BetWindow() = default;
    // The widget the category, amount, odds and lay panels are children of.
    virtual QWidget& panelParent() = 0;
    virtual BetMenuPanel& betMenuPanel() = 0;
    // The last roll's results give way to the small table sign.
    virtual void hideRollResults() = 0;
    // The statistics, the money on the table and the status lines show the table again.
    virtual void showTable() = 0;
    // A bet changed: the chips on the table follow.
    virtual void tableChanged() = 0;
    // A whole roll, as the menu's Roll Dice gives it.
    virtual void rollDice() = 0;
    virtual CharacterVoices& voices() = 0;
};

}  // namespace rollwell
