#include "kit/qt/always_on_top.h"

#include <QWidget>

namespace rollwell {

void setAlwaysOnTop(QWidget& window, bool onTop) {
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // A new layer hides a shown window; it comes back where it was.
    const QRect geometry = window.geometry();
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window.setGeometry(geometry);
    if (shown) window.show();
}

}  // namespace rollwell
