#include "kit/qt/kept_on_top.h"

#include <QWidget>

namespace rollwell {

namespace {
constexpr const char* keptOnTopProperty = "rollwellKeptOnTop";
}

void keepOnTop(QWidget& widget) { widget.setProperty(keptOnTopProperty, true); }

void raiseKeptOnTop(QWidget& parent) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property(keptOnTopProperty).toBool()) child->raise();
}

}  // namespace rollwell
