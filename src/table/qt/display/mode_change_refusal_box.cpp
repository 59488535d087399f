#include "table/qt/display/mode_change_refusal_box.h"

#include <QMessageBox>

namespace rollwell {

std::unique_ptr<QMessageBox> modeChangeRefusalBox(const ModeChangeRefusal& refusal, QWidget* parent) {
    const QMessageBox::Icon icon =
        refusal.icon == ModeChangeRefusal::Icon::question ? QMessageBox::Question : QMessageBox::Critical;
    return std::make_unique<QMessageBox>(
        icon, QString::fromUtf8(modeChangeMessageTitle.data(), modeChangeMessageTitle.size()),
        QString::fromUtf8(refusal.text.data(), refusal.text.size()), QMessageBox::Ok, parent);
}

void showModeChangeRefusal(const ModeChangeRefusal& refusal, QWidget* parent) {
    modeChangeRefusalBox(refusal, parent)->exec();
}

}  // namespace rollwell
