/*
 * Opens each distinct file warning once, keeping the texts already told in a set.
 */
#include "money/qt/file_problem_notices.h"

#include "kit/qt/message_box.h"

namespace rollwell {

void FileProblemNotices::tell(const std::string& text) {
    // insert reports false for a repeated text, which returns early.
    if (!told_.insert(text).second) return;
    QMessageBox* box = openMessageBox(QMessageBox::Warning, QStringLiteral("1 Rollwell Game"),
                                      QString::fromStdString(text), parent_, [] {});
    box->setObjectName(QStringLiteral("fileProblemNotice"));
}

}  // namespace rollwell
