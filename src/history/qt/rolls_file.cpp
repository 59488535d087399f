/*
 * Lets the player choose where to save the rolls, and writes them there, without holding the game.
 * askForRollsFile opens the dialog from makeRollsFileDialog. When the player picks a file, it
 * passes that file through askBeforeReplacing, which runs the caller's callback at once for a new
 * file, or only after a Yes for an existing one. saveRollsFile is called separately with the
 * chosen file; it writes through saveRecordedDice and shows a warning box when that fails.
 */
#include "history/qt/rolls_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "history/recorded_dice_file.h"
#include "kit/qt/message_box.h"

namespace rollwell {

namespace {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or missing documents location falls back to the home folder.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

QFileDialog* makeRollsFileDialog(QWidget& parent) {
    auto* dialog = new QFileDialog(&parent, QStringLiteral("Save Rolls"), documentsFolder(),
                                   QStringLiteral("Recorded dice (*.csv);;All files (*)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(QStringLiteral("rolls.csv"));
    // Qt's own dialog would ask in a box that holds the game.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

void askForRollsFile(QWidget& parent, std::function<void(const QString& file)> chosen) {
    QFileDialog* dialog = makeRollsFileDialog(parent);
    // The dialog deletes itself once answered or cancelled, so the caller never owns it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With `parent` as the connection's context, the lambda is dropped if the parent goes, so the
    // captured reference is not used after that.
    QObject::connect(dialog, &QFileDialog::fileSelected, &parent,
                     [&parent, chosen = std::move(chosen)](const QString& file) {
                         // `chosen` is copied into the inner callback because the reply to the
                         // question box can come after the dialog, and with it this lambda, is
                         // gone.
                         askBeforeReplacing(parent, file, [chosen, file] { chosen(file); });
                     });
    dialog->open();
}

void askBeforeReplacing(QWidget& parent, const QString& file, std::function<void()> replace) {
    // A file that is not there needs no question: `replace` runs synchronously, before this
    // returns.
    if (!QFileInfo::exists(file)) {
        replace();
        return;
    }
    auto* box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Save Rolls"),
        QStringLiteral("%1 is already there.\nDo you want to replace it?").arg(QDir::toNativeSeparators(file)),
        QMessageBox::Yes | QMessageBox::No, &parent);
    // No is the default, so pressing Enter never replaces a file.
    box->setDefaultButton(QMessageBox::No);
    openMessageBox(box, [box, replace = std::move(replace)] {
        // Only Yes replaces; No or closing the box does nothing.
        if (box->clickedButton() == box->button(QMessageBox::Yes)) replace();
    });
}

bool saveRollsFile(QWidget& parent, std::span<const ThrownDice> rolls, const QString& file) {
    // The path is passed in the file system's own encoding of the name.
    const RecordFileWrite written = saveRecordedDice(QFile::encodeName(file).toStdString(), rolls);
    if (written) return true;
    const QString text = QStringLiteral(
                             "The rolls could not be saved in\n%1\n(%2).\n\n"
                             "A file already there is as it was, and the rolls are still here "
                             "to save somewhere else.")
                             .arg(QDir::toNativeSeparators(file), QString::fromStdString(written.problem));
    // The empty callback means nothing follows the warning; false returns without waiting for it.
    openMessageBox(QMessageBox::Warning, QStringLiteral("Save Rolls"), text, parent, [] {});
    return false;
}

}  // namespace rollwell
