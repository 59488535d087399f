/*
 * Turns a refused mode change into a Qt message box and opens it. A question refusal gets Qt's
 * question icon and any other refusal gets the critical icon. The title and the text are converted
 * from UTF-8 string views.
 */
#include "table/qt/display/mode_change_refusal_box.h"

#include <QMessageBox>

#include "kit/qt/message_box.h"

namespace rollwell {

std::unique_ptr<QMessageBox> modeChangeRefusalBox(const ModeChangeRefusal& refusal, QWidget* parent) {
    const QMessageBox::Icon icon =
        refusal.icon == ModeChangeRefusal::Icon::question ? QMessageBox::Question : QMessageBox::Critical;
    return std::make_unique<QMessageBox>(
        icon, QString::fromUtf8(modeChangeMessageTitle.data(), modeChangeMessageTitle.size()),
        QString::fromUtf8(refusal.text.data(), refusal.text.size()), QMessageBox::Ok, parent);
}

void showModeChangeRefusal(const ModeChangeRefusal& refusal, QWidget& parent, std::function<void()> closed) {
    // The box leaves its unique_ptr here, and openMessageBox is handed the raw pointer together
    // with the callback.
    openMessageBox(modeChangeRefusalBox(refusal, &parent).release(), std::move(closed));
}

}  // namespace rollwell
