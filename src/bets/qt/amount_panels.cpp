/*
 * Builds the three hidden panels that take bet amounts: five unit-amount labels with a unit list,
 * the odds amount sized from a line bet, and a slider choosing a lay bet's win. All share the
 * width from betPlaces and end with the same No Bet and Roll Dice pair from addFootButtons. The
 * panels hold no amounts themselves; the amount labels report pointing and clicking, by mouse or
 * by keys 1 to 5, through amountPointed and amountClicked with a zero-based index.
 */
#include "bets/qt/amount_panels.h"

#include <QAction>
#include <QComboBox>
#include <QSlider>

#include "bets/game_odds.h"
#include "bets/lay_bets.h"
#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_places.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

constexpr int panelWidth = betPlaces::amountPanelWidth;
// Every control starts at x 8, so a width of inner leaves the same 8 pixel margin on the right.
constexpr int inner = panelWidth - 16;
// Used as both single and page step, so arrow keys and page keys each move the win by $10.
constexpr int layWinStep = 10;

// "No Bet" on the left, Roll Dice on the right, along the panel's foot.
std::array<Button3D*, 2> addFootButtons(QWidget* panel, const char* noBetName, const char* rollName, int top) {
    Button3D* noBet = addButton(panel, gameName(noBetName), "No Bet", QRect(8, top, 80, 26));
    // Roll Dice starts at 92 and is inner - 84 wide, so it ends at inner + 8, the same right edge
    // as the other rows.
    Button3D* roll = addButton(panel, gameName(rollName), "Roll Dice", QRect(92, top, inner - 84, 26));
    roll->setFaceColour(QColor(30, 120, 52));
    roll->setTextColour(QColor(255, 250, 230));
    roll->setFont(tableFont(13, QFont::Bold));
    noBet->setAccessibleDescription(QStringLiteral("Takes back the bet of the row this panel is for."));
    roll->setAccessibleDescription(QStringLiteral("Throws the dice. Space does the same."));
    return {noBet, roll};
}

}  // namespace

AmountPanel::AmountPanel(QWidget* parent) : Panel3D(gameName(betNames::amountPanel), parent) {
    addHeading(this, QString(), "Bet Amount", QRect(8, 8, inner, 22));
    // In the heading's right corner, over the panel's face.
    myChip_ = new PictureHolder(gameName(betNames::myChip), this);
    myChip_->setGeometry(inner - 16, 9, 20, 20);
    myChip_->hide();
    for (int i = 0; i < labelCount; ++i) {
        auto* label = new TextLabel(gameName(betNames::amountLabels, i), this);
        // Labels stack 24 pixels apart from 34: the fifth starts at 130 and ends at 152, above the
        // unit row at 158.
        label->setGeometry(8, 34 + i * 24, inner, 22);
        label->setFont(tableFont(12, QFont::Bold));
        label->setBackgroundColour(betColour::amountNormal);
        label->setEdge(BevelLook::raised);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &TextLabel::pointerEntered, this, [this, i] { emit amountPointed(i); });
        connect(label, &TextLabel::clicked, this, [this, i] { emit amountClicked(i); });
        // Qt's digit key codes are consecutive, so index 0 gets the 1 key and index 4 the 5 key.
        QAction* key = addKeyAction(*label, {static_cast<Qt::Key>(Qt::Key_1 + i)});
        connect(key, &QAction::triggered, this, [this, label, i] {
            // Focus moves to the label first, so a key leaves focus on the amount it chose.
            label->setFocus(Qt::TabFocusReason);
            emit amountClicked(i);
        });
        labels_[static_cast<std::size_t>(i)] = label;
    }
    addCaption(this, QString(), "Set Bet Unit", QRect(8, 158, 90, 22));
    unitList_ = new QComboBox(this);
    unitList_->setObjectName(gameName(betNames::unitList));
    unitList_->setAccessibleName(QStringLiteral("Set Bet Unit"));
    unitList_->setAccessibleDescription(QStringLiteral("The dollars of one unit; the amounts above are 1 to 5 units."));
    unitList_->setGeometry(100, 158, inner - 92, 22);
    std::tie(noBet_, rollDice_) =
        std::tuple_cat(addFootButtons(this, betNames::noBetAmount, betNames::rollDiceAmount, 186));
    // 220 leaves room below the foot buttons, whose bottom is at 186 + 26 = 212.
    resize(panelWidth, 220);
    hide();
}

OddsAmountPanel::OddsAmountPanel(QWidget* parent) : Panel3D(gameName(betNames::oddsAmountPanel), parent) {
    addHeading(this, QString(), "Odds Bet", QRect(8, 8, inner, 22));
    addCaption(this, QString(), "Game Odds", QRect(8, 34, 100, 20));
    gameOdds_ = addFigureCell(this, gameName(betNames::gameOdds), QRect(112, 34, inner - 104, 20));
    oddsList_ = new QComboBox(this);
    oddsList_->setObjectName(gameName(betNames::oddsList));
    oddsList_->setAccessibleName(QStringLiteral("Game Odds"));
    oddsList_->setAccessibleDescription(QStringLiteral("How many times your line bet the free odds may be."));
    // The list takes the figure cell's place but stays hidden, so the cell shows the game odds
    // here.
    oddsList_->setGeometry(gameOdds_->geometry());
    oddsList_->hide();
    addCaption(this, QString(), "Amount of Odds Bet", QRect(8, 58, inner, 20));
    oddsAmount_ = addFigureCell(this, gameName(betNames::oddsAmount), QRect(8, 80, inner, 26));
    oddsAmount_->setFont(tableFont(15, QFont::Bold));
    oddsAmount_->setToolTip("Click here to set the bet amouunt");
    oddsAmount_->setCursor(Qt::PointingHandCursor);
    std::tie(noBet_, rollDice_) =
        std::tuple_cat(addFootButtons(this, betNames::noBetOdds, betNames::rollDiceOdds, 114));
    // The foot buttons here end at 114 + 26 = 140, inside the height of 148.
    resize(panelWidth, 148);
    hide();
}

LayAmountPanel::LayAmountPanel(QWidget* parent) : Panel3D(gameName(betNames::layAmountPanel), parent) {
    addHeading(this, QString(), "Don't Place Bet", QRect(8, 8, inner, 22));
    TextLabel* info = addCaption(this, gameName(betNames::layInfo),
                                 "Set the Amount you want to win ($20 minimum), and we will figure the Bet Amount and commisssion.",
                                 QRect(8, 32, inner, 44));
    info->setWordWrap(true);
    info->setFont(tableFont(10));
    winSlider_ = new QSlider(Qt::Horizontal, this);
    winSlider_->setObjectName(gameName(betNames::layWinSlider));
    winSlider_->setAccessibleName(QStringLiteral("Win amount"));
    winSlider_->setAccessibleDescription(QStringLiteral("What the lay bet is to win, from $ 20 to $ 200."));
    // The slider's range comes from the lay bet constants, while the end captions below are fixed
    // text.
    winSlider_->setRange(smallestLayWin, largestLayWin);
    winSlider_->setSingleStep(layWinStep);
    winSlider_->setPageStep(layWinStep);
    // Starting at 50 with a width of inner - 84, the slider ends at panelWidth - 50, just left of
    // the $ 200 caption at panelWidth - 44.
    winSlider_->setGeometry(50, 82, inner - 84, 20);
    addCaption(this, QString(), "$ 20", QRect(8, 82, 40, 20));
    addCaption(this, QString(), "$ 200", QRect(panelWidth - 44, 82, 40, 20));
    winAmount_ = addFigureCell(this, gameName(betNames::layWinAmount), QRect(8, 106, inner, 24));
    setWin_ = addButton(this, gameName(betNames::setLayWin), "Set Win Amount", QRect(8, 136, inner, 26));
    std::tie(noBet_, rollDice_) = std::tuple_cat(addFootButtons(this, betNames::noBetLay, betNames::rollDiceLay, 166));
    resize(panelWidth, 200);
    hide();
}

}  // namespace rollwell
