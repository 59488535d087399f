#include "kit/qt/kept_on_top.h"

#include <QCoreApplication>
#include <QWidget>

namespace rollwell {

namespace {

constexpr const char* keptOnTopProperty = "rollwellKeptOnTop";
constexpr const char* keptClearProperty = "rollwellKeptClearOfBalloons";

// Tells the siblings of a widget kept on top, or kept clear of, that it has
// shown or, showing, moved (an amount panel goes from row to row).
class ShownTeller : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->parentWidget() == nullptr) return false;
        const QEvent::Type type = event->type();
        const bool moved = (type == QEvent::Move || type == QEvent::Resize) && widget->isVisible();
        if (type != QEvent::Show && !moved) return false;
        // The one shown last is the one being answered: it goes over the others kept on top.
        if (type == QEvent::Show && widget->property(keptOnTopProperty).toBool()) widget->raise();
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget) continue;
            QEvent shown(keptOnTopShownEvent());
            QCoreApplication::sendEvent(sibling, &shown);
        }
        return false;
    }
};

ShownTeller& shownTeller() {
    static ShownTeller teller;
    return teller;
}

}  // namespace

void keepOnTop(QWidget& widget) {
    widget.setProperty(keptOnTopProperty, true);
    widget.installEventFilter(&shownTeller());
}

void raiseKeptOnTop(QWidget& parent) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property(keptOnTopProperty).toBool()) child->raise();
}

QEvent::Type keptOnTopShownEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void keepClearOfBalloons(QWidget& widget) {
    widget.setProperty(keptClearProperty, true);
    widget.installEventFilter(&shownTeller());
}

std::vector<QRect> placesBalloonsKeepClearOf(const QWidget& parent) {
    std::vector<QRect> places;
    for (const QWidget* widget : parent.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (!widget->property(keptOnTopProperty).toBool() && !widget->property(keptClearProperty).toBool()) continue;
        places.emplace_back(widget->mapTo(&parent, QPoint(0, 0)), widget->size());
    }
    return places;
}

}  // namespace rollwell
