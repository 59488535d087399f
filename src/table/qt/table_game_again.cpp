// "Same Bets" on the results panel and the key A: the bets the last roll
// took off the table go back on.
#include "table/qt/table_game.h"

#include <QShortcut>

#include "bets/same_bets_again.h"
#include "bets/qt/bet_menu_controller.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/text_box.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/table_view/table_view.h"

namespace rollwell {

void TableGame::buildSameBetsAgain() {
    connect(&window_.results().sameBetsAgain(), &Button3D::clicked, this, &TableGame::betSameAgain);
    // A text box being typed in keeps its A: line edits take printable keys before shortcuts.
    auto* key = new QShortcut(QKeySequence(Qt::Key_A), &window_);
    key->setObjectName(QStringLiteral("key_sameBetsAgain"));
    connect(key, &QShortcut::activated, this, &TableGame::betSameAgain);
}

// Held back as the bet menu is: during a roll, before a seat, while the
// money manager or the first lesson waits.
void TableGame::betSameAgain() {
    if (table_->rollInProgress || !table_->seated() || betWindow_->moneyManagerOpen() ||
        betWindow_->betLessonPending()) {
        sound_.playSoundEffect(table_->rollInProgress ? SoundEffect::twang : SoundEffect::error);
        return;
    }
    const BetsAgain again = placeSameBetsAgain(*table_, roll_->betsBeforeLastRoll(), betMenu_->gameOdds());
    betWindow_->tableChanged();
    const std::string refused = refusedBetsLine(again);
    if (refused.empty()) return;
    if (!window_.results().isVisible()) window_.showResults(*table_);
    window_.results().losers().appendPlainText(QString::fromStdString(refused));
}

}  // namespace rollwell
