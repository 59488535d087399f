/*
 * Draws the table's pictures from one picture shelf shared by the layout pictures and the dice
 * pictures, on a widget of the fixed table size that lets mouse events through. `refresh` redraws
 * chips, piles, the human seat's off buttons and the big dice from a `TableState`.
 * `rollDiceAnimation` plans a whole throw, shows its frames one by one on the game clock, and
 * leaves the dice resting with the state's dice values. `placeDiceAtShooter` puts both dice in
 * front of the shooter in one step.
 */
#include "table/qt/table_view/table_view.h"

#include "bets/bet_chips.h"
#include "engine/sound_effects.h"

#include "engine/table_state.h"
#include "table/dice_throw.h"
#include "kit/qt/flow_waits.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/sound/sound_effect_player.h"

namespace rollwell {

TableView::TableView(QWidget* parent, RandomSource& random, SoundEffectPlayer& sound, const QString& picturesFolder)
    : QWidget(parent), random_(random), sound_(sound), shelf_(picturesFolder), layout_(this, shelf_), dice_(this, shelf_) {
    setObjectName(QStringLiteral("tableView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, tablePlaces::tableWidth, tablePlaces::tableHeight);
}

void TableView::refresh(const TableState& state) {
    layout_.show(state.layout);
    layout_.showOffButtons(state.layout, state.humanSeat, humanChipsOff(state));
    dice_.showBigDice(state.layout.bigDiceFaces);
}

Task<> TableView::rollDiceAnimation(TableState& state, bool quick) {
    // The rattle outlasts a quick throw, and the dealer's call would wait for it.
    if (!quick) sound_.playSoundEffect(SoundEffect::diceRoll);
    // The whole throw is planned either way: it draws the same chances.
    const DiceThrow diceThrow = throwDiceAcrossTable(state, random_);
    dice_.showBigDice(state.layout.bigDiceFaces);
    // In quick mode `quickFrames` picks the frames to use; each frame is drawn and then held for
    // its own `waitMilliseconds` before the next one.
    for (const DiceFrame& frame : quick ? quickFrames(diceThrow.frames) : diceThrow.frames) {
        dice_.showRollingDice(frame);
        co_await gameDelay(*this, frame.waitMilliseconds);
    }
    // The resting faces come from `state.dice[1]` and `state.dice[2]`; index 0 is not read here.
    dice_.showRestingDice(diceThrow.finalPlaces, {state.dice[1], state.dice[2]});
}

void TableView::placeDiceAtShooter(TableState& state) {
    // As with a throw, the state may be changed by this call, so the big dice are redrawn after
    // it.
    const std::array<Point, 2> places = bringDiceBackToShooter(state);
    dice_.showBigDice(state.layout.bigDiceFaces);
    dice_.showDiceBeforeThrow(places, {state.dice[1], state.dice[2]});
}

}  // namespace rollwell
