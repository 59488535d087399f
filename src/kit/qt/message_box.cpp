/*
 * Opens a message box window-modal over its parent, runs the callback when it finishes, and lets
 * Qt delete it once closed.
 */
#include "kit/qt/message_box.h"

namespace rollwell {

void openMessageBox(QMessageBox* box, std::function<void()> closed) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is the connection's context, so the connection goes with it.
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] { closed(); });
    box->open();
}

QMessageBox* openMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget& parent,
                            std::function<void()> closed) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, &parent);
    openMessageBox(box, std::move(closed));
    return box;
}

}  // namespace rollwell
