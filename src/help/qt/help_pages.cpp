/*
 * Reads the manual's files for the help window and keeps those reads to files lying directly in
 * the help folder. fileInFolder accepts only a local file whose directory is the folder. textOf
 * reads such a file through readText, which caps it at one mebibyte. page turns each failure (no
 * folder, a link outside it, an unreadable file) into a short HTML message page that ends with a
 * link to the contents.
 */
#include "help/qt/help_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "help/qt/help_topics.h"

namespace rollwell {

namespace {

// The size is checked before opening and the read asks for one byte more than the limit. A file
// that grows after the check is still refused: 1048577 bytes read means too large. Bytes are
// decoded as UTF-8.
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > HelpPages::largestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(HelpPages::largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > HelpPages::largestFile) return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString messagePage(const QString& heading, const QString& body) {
    // The heading fills both %1 places, the page title and the h1. The two-argument arg
    // substitutes both markers in one pass.
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>%2</body></html>").arg(heading, body);
}

}  // namespace

HelpPages::HelpPages(QString folder) : folder_(std::move(folder)) {}

bool HelpPages::folderFound() const { return QFileInfo(folder_).isDir(); }

QUrl HelpPages::topicUrl(const QString& topic) const {
    return QUrl::fromLocalFile(QDir(folder_).absoluteFilePath(helpPageFileName(topic)));
}

QString HelpPages::unknownTopicPage() const {
    return messagePage(QStringLiteral("No such help topic"),
                       QStringLiteral("<p>The game asked for a help topic that does not exist.</p>") + toContents());
}

QString HelpPages::page(const QUrl& url) const {
    if (!folderFound()) return missingFolderPage();
    const QString path = fileInFolder(url);
    if (path.isEmpty())
        return messagePage(QStringLiteral("Not part of this help"),
                           QStringLiteral("<p>That link leads outside the help pages and is not followed.</p>") +
                               toContents());
    // The path is already known to lie in the folder, so a nullopt here means the file is missing
    // or could not be read.
    if (std::optional<QString> text = textOf(url)) return *text;
    return messagePage(QStringLiteral("This page cannot be shown"),
                       QStringLiteral("<p>The help page <b>%1</b> is missing or could not be read.</p>")
                               .arg(QFileInfo(path).fileName().toHtmlEscaped()) + toContents());
}

std::optional<QString> HelpPages::textOf(const QUrl& url) const {
    const QString path = fileInFolder(url);
    if (path.isEmpty()) return std::nullopt;
    return readText(path);
}

QString HelpPages::fileInFolder(const QUrl& url) const {
    if (!url.isLocalFile()) return {};
    const QFileInfo file(url.toLocalFile());
    // The cleaned absolute directories must match exactly, so a file in a subfolder does not pass,
    // nor one reached through "..". For example, folder /app/help and /app/help/../x.html give
    // /app against /app/help.
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(QDir(folder_).absolutePath())) return {};
    return file.absoluteFilePath();
}

QString HelpPages::toContents() const {
    return QStringLiteral("<p><a href=\"%1\">Go to the contents</a></p>")
        .arg(topicUrl(helpTopic::contents).toString(QUrl::FullyEncoded).toHtmlEscaped());
}

QString HelpPages::missingFolderPage() const {
    return messagePage(QStringLiteral("Help is not installed"),
                       QStringLiteral("<p>The help pages belong in the folder <b>help</b> beside the program, "
                                      "but that folder was not found:</p><p><tt>%1</tt></p>"
                                      "<p>Installing the game again puts them back. "
                                      "The game itself plays on without them.</p>")
                           .arg(QDir::toNativeSeparators(QDir(folder_).absolutePath()).toHtmlEscaped()));
}

}  // namespace rollwell
