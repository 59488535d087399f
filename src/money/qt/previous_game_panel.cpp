/*
 * Shows the stored previous session, its heading, start date and purse, and waits for the player
 * to keep or reset that purse. `askForAnswer` copies the texts from `previousSession` in the money
 * manager, shows the panel and suspends until `answered` fires. It hides the panel again once
 * resumed. "Keep Purse" and "Reset Purse" each apply their rule to the money and table records
 * before emitting `answered`. The purse help button only asks the host for its lesson and leaves
 * the prompt open.
 */
#include "money/qt/previous_game_panel.h"

#include <limits>

#include "kit/qt/flow_waits.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "money/money_manager.h"
#include "money/previous_session.h"
#include "money/qt/money_colours.h"
#include "money/qt/money_control_names.h"
#include "money/qt/money_places.h"

namespace rollwell {

namespace {

// Read-only value boxes: bold, centred, black on light yellow in a sunken edge. The heading
// flattens its edge afterwards.
TextLabel* addStoredValue(QWidget* panel, const char* name, const QRect& place) {
    TextLabel* value = addCaption(panel, gameName(name), QString(), place);
    value->setFont(tableFont(11, QFont::Bold));
    value->setBackgroundColour(moneyColour::lightYellow);
    value->setTextColour(Qt::black);
    value->setEdge(BevelLook::sunken);
    value->setAlignment(Qt::AlignCenter);
    return value;
}

}  // namespace

PreviousGamePanel::PreviousGamePanel(const MoneyWindowParts& parts)
    : Panel3D(gameName(moneyNames::previousGame), &parts.host.panelParent()), parts_(parts) {
    setGeometry(QRect(moneyPlaces::previousGamePlace, moneyPlaces::previousGameSize));
    // The heading box is 61 pixels tall and word-wrapped, so a long prompt can run over several
    // lines.
    heading_ = addStoredValue(this, moneyNames::previousGameHeading, QRect(4, 6, 169, 61));
    heading_->setEdge(BevelLook::flat);
    heading_->setWordWrap(true);
    date_ = addStoredValue(this, moneyNames::previousGameDate, QRect(4, 70, 79, 17));
    purse_ = addStoredValue(this, moneyNames::previousGamePurse, QRect(94, 70, 79, 17));
    addCaption(this, QString(), "Start Date", QRect(4, 88, 79, 14))->setFont(tableFont(10));
    addCaption(this, QString(), "Purse Amount", QRect(94, 88, 79, 14))->setFont(tableFont(10));
    Button3D* purseHelp =
        addButton(this, gameName(moneyNames::purseHelp), "\"Purse\" as used  in this game", QRect(8, 102, 163, 25));
    keep_ = addButton(this, gameName(moneyNames::keepPurse), "Keep Purse", QRect(8, 126, 83, 31));
    reset_ = addButton(this, gameName(moneyNames::resetPurse), "Reset Purse", QRect(90, 126, 81, 31));

    // The rule runs before `answered`, so the resumed `askForAnswer` caller already sees the
    // changed purse.
    connect(keep_, &Button3D::clicked, this, [this] {
        pressKeepPurse(parts_.game.money, parts_.game.table);
        emit answered();
    });
    connect(reset_, &Button3D::clicked, this, [this] {
        pressResetPurse(parts_.game.money, parts_.game.table);
        emit answered();
    });
    // The help lesson does not answer the prompt; the panel stays up behind it.
    connect(purseHelp, &Button3D::clicked, this, [this] { parts_.host.explainPurse(); });
    hide();
}

// The texts are copied at each call, so a later change in `previousSession` shows only at the next
// ask.
Task<> PreviousGamePanel::askForAnswer() {
    const PreviousSessionPanel& prompt = parts_.game.money.previousSession;
    heading_->setText(shown(prompt.heading));
    date_->setText(shown(prompt.date));
    purse_->setText(shown(prompt.purse));
    show();
    raise();
    co_await nextSignal(*this, &PreviousGamePanel::answered);
    // Hidden here after either answer; the buttons themselves never hide the panel.
    hide();
}

}  // namespace rollwell
