/*
 * Moves keyboard focus with the arrow keys through the clickable labels of the open bet panel, or
 * of the bet menu, wrapping at both ends. The constructor makes one back and one forward key
 * action on menu row 1 and adds both to every other menu row, so the keys act from any row. Each
 * trigger calls step, which rebuilds the walked rows every time, so labels shown, hidden or
 * disabled since the last press are counted.
 */
#include "bets/qt/row_walk.h"

#include <QAction>
#include <algorithm>

#include "bets/qt/bet_menu_panel.h"
#include "bets/qt/bet_panels.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

// Gathers visible, enabled, clickable labels anywhere under the panel. It sorts them top to
// bottom, and left to right within the same top edge, using positions mapped into the panel so
// labels in nested widgets compare on one scale.
std::vector<TextLabel*> clickableRows(const QWidget& panel) {
    std::vector<TextLabel*> rows;
    for (TextLabel* label : panel.findChildren<TextLabel*>())
        if (label->isVisible() && label->isEnabled() && label->isClickable()) rows.push_back(label);
    std::sort(rows.begin(), rows.end(), [&panel](const TextLabel* a, const TextLabel* b) {
        const QPoint pa = a->mapTo(&panel, QPoint(0, 0));
        const QPoint pb = b->mapTo(&panel, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return rows;
}

}  // namespace

RowWalk::RowWalk(BetMenuPanel& menu, BetPanels& panels) : menu_(menu), panels_(panels) {
    QAction* back = addKeyAction(menu.row(1), {Qt::Key_Up, Qt::Key_Left});
    QAction* on = addKeyAction(menu.row(1), {Qt::Key_Down, Qt::Key_Right});
    for (int row = 2; row <= BetMenuPanel::rowCount; ++row) {
        menu.row(row).addAction(back);
        menu.row(row).addAction(on);
    }
    connect(back, &QAction::triggered, this, [this] { step(-1); });
    connect(on, &QAction::triggered, this, [this] { step(1); });
}

void RowWalk::step(int by) {
    const std::vector<TextLabel*> rows = walkedRows();
    if (rows.empty()) return;
    const auto at = std::find(rows.begin(), rows.end(), menu_.window()->focusWidget());
    const int count = static_cast<int>(rows.size());
    // When focus is on none of the walked rows, the start lies just outside the list. Forward from
    // -1 lands on index 0; back from count lands on count - 1.
    const int from = at == rows.end() ? (by > 0 ? -1 : count) : static_cast<int>(at - rows.begin());
    // Adding count keeps the sum non-negative before the modulo: stepping back from row 0 of 5
    // gives (0 - 1 + 5) % 5 = 4.
    TextLabel& next = *rows[static_cast<std::size_t>((from + by + count) % count)];
    next.setFocus(Qt::TabFocusReason);
    next.point();
}

// The amount panels stand over the category panel they came from; the menu
// is walked when no panel is open or the open one has no row to click.
std::vector<TextLabel*> RowWalk::walkedRows() const {
    // An open panel with no clickable row falls through to the menu.
    if (const QWidget* open = panels_.openPanel())
        if (std::vector<TextLabel*> rows = clickableRows(*open); !rows.empty()) return rows;
    return clickableRows(menu_);
}

}  // namespace rollwell
