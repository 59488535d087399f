#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace rollwell {

// The manual's files in the help folder, read for the help window. Whatever
// cannot be read comes back as a page that says why in plain words, so the
// window always has something to show and never fails.
class HelpPages {
public:
    explicit HelpPages(QString folder);

    // The page of a topic (see isHelpTopicName).
    QUrl topicUrl(const QString& topic) const;
    // What the window shows when asked for a name that is no topic.
    QString unknownTopicPage() const;
    // The HTML of the page at `url`, or the page explaining why it cannot be shown.
    QString page(const QUrl& url) const;
    // The text of the file at `url` (a page, the style sheet) when it is a
    // readable file of the folder.
    std::optional<QString> textOf(const QUrl& url) const;

    // Larger files are no help pages of ours.
    static constexpr qint64 largestFile = 1 << 20;

private:
    // The file `url` names when it lies directly in the help folder.
    QString fileInFolder(const QUrl& url) const;
    bool folderFound() const;
    QString missingFolderPage() const;
    // The way back from a message page; absolute, since a message shown in
    // place of a page has no address of its own.
    QString toContents() const;

    QString folder_;
};

}  // namespace rollwell
