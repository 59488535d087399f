#include "kit/qt/kept_on_top.h"

#include <QCoreApplication>
#include <QWidget>

namespace rollwell {

namespace {

constexpr const char* keptOnTopProperty = "rollwellKeptOnTop";

// Tells the siblings of a widget kept on top that it has shown.
class ShownTeller : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || widget->parentWidget() == nullptr) return false;
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget) continue;
            QEvent shown(keptOnTopShownEvent());
            QCoreApplication::sendEvent(sibling, &shown);
        }
        return false;
    }
};

}  // namespace

void keepOnTop(QWidget& widget) {
    static ShownTeller teller;
    widget.setProperty(keptOnTopProperty, true);
    widget.installEventFilter(&teller);
}

void raiseKeptOnTop(QWidget& parent) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property(keptOnTopProperty).toBool()) child->raise();
}

std::vector<QRect> keptOnTopPlaces(const QWidget& parent) {
    std::vector<QRect> places;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property(keptOnTopProperty).toBool()) places.push_back(child->geometry());
    return places;
}

QEvent::Type keptOnTopShownEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace rollwell
