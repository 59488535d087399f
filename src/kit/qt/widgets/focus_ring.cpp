/*
 * Draws a focus frame for Qt controls that do not draw the table's own. A single RingKeeper, made
 * under the application, listens for focus changes. When a slider, scroll bar, combo box, tick box
 * or option button that has a parent gains focus, the keeper watches that control's move, resize,
 * show and hide events. It lays a transparent Ring sibling three pixels larger on each side around
 * the control and raises it above. Focus on any other widget hides the ring.
 */
#include "kit/qt/widgets/focus_ring.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include "kit/qt/widgets/focus_frame.h"

namespace rollwell {

namespace {

constexpr int ringMargin = 3;

bool drawsNoFocusOfItsOwn(const QWidget* widget) {
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

// The frame: a see-through sibling laid over the focused control.
class Ring final : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintFocusFrame(painter, rect());
    }
};

// Follows the focus through the application and keeps the ring on the
// control that has it as the control moves, hides or goes.
class RingKeeper final : public QObject {
public:
    explicit RingKeeper(QObject* owner) : QObject(owner) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
                place();
        }
        // Returns false so the control still gets every event it is sent.
        return false;
    }

private:
    void follow(QWidget* now) {
        if (target_) target_->removeEventFilter(this);
        // A top-level control has no parent for a sibling ring to share, so it gets no ring.
        target_ = drawsNoFocusOfItsOwn(now) && now->parentWidget() != nullptr ? now : nullptr;
        if (target_) target_->installEventFilter(this);
        place();
    }

    void place() {
        if (!target_ || !target_->isVisible()) {
            if (ring_) ring_->hide();
            return;
        }
        QWidget* parent = target_->parentWidget();
        if (!ring_) ring_ = new Ring(parent);
        // The ring moves into the new target's parent, so one ring serves every panel.
        if (ring_->parentWidget() != parent) ring_->setParent(parent);
        ring_->setGeometry(target_->geometry().adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin));
        ring_->raise();
        ring_->show();
    }

    QPointer<QWidget> target_;
    QPointer<Ring> ring_;
};

}  // namespace

void showFocusOnQtControls() {
    // The QPointer becomes null if the application deletes the keeper, so a later call makes a new
    // one.
    static QPointer<RingKeeper> keeper;
    if (!keeper) keeper = new RingKeeper(qApp);
}

}  // namespace rollwell
