/*
 * Gives keys of the table as window-wide shortcut actions, and lets one action give way while
 * another widget shows; a StandBack, owned by the widget it watches, re-reads that widget's
 * visibility on each show or hide.
 */
#include "kit/qt/key_actions.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace rollwell {

namespace {

// Watches the widget shown over an action and enables the action while it is hidden.
class StandBack : public QObject {
public:
    // Parented to `over`, so it dies with it and the reference stays valid; the action is held by
    // QPointer because it may be deleted first.
    StandBack(QAction& action, QWidget& over) : QObject(&over), action_(&action), over_(over) {
        over.installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) follow();
        return false;
    }

private:
    void follow() {
        if (action_) action_->setEnabled(!over_.isVisible());
    }

    QPointer<QAction> action_;
    QWidget& over_;
};

}  // namespace

QAction* addKeyAction(QWidget& owner, std::initializer_list<Qt::Key> keys) {
    auto* action = new QAction(&owner);
    QList<QKeySequence> sequences;
    // Each key gives two sequences, bare and with Shift, so two keys make four.
    for (Qt::Key key : keys) sequences << QKeySequence(key) << QKeySequence(Qt::SHIFT | key);
    action->setShortcuts(sequences);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);
    owner.addAction(action);
    return action;
}

void standBackWhileShown(QAction& action, QWidget& over) { new StandBack(action, over); }

}  // namespace rollwell
