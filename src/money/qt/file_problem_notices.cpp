#include "money/qt/file_problem_notices.h"

#include <QMessageBox>

namespace rollwell {

void FileProblemNotices::tell(const std::string& text) {
    if (!told_.insert(text).second) return;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("1 Rollwell Game"), QString::fromStdString(text),
                                QMessageBox::Ok, &parent_);
    box->setObjectName(QStringLiteral("fileProblemNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace rollwell
