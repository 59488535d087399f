#pragma once

#include <QString>
#include <QUrl>

namespace rollwell {

// The manual's files in the help folder, read for the help window. Whatever
// cannot be read comes back as a page that says why in plain words, so the
// window always has something to show and never fails.
class HelpPages {
public:
    explicit HelpPages(QString folder);

    const QString& folder() const { return folder_; }
    bool folderFound() const;

    // The page of a topic (see isHelpTopicName).
    QUrl topicUrl(const QString& topic) const;
    // What the window shows when asked for a name that is no topic.
    QString unknownTopicPage() const;
    // The HTML of the page at `url`, or the page explaining why it cannot be shown.
    QString page(const QUrl& url) const;
    // A style sheet of the folder; empty when it cannot be read.
    QString styleSheet(const QUrl& url) const;

    // Larger files are no help pages of ours.
    static constexpr qint64 largestFile = 1 << 20;

private:
    // The file `url` names when it lies directly in the help folder.
    QString fileInFolder(const QUrl& url) const;
    QString missingFolderPage() const;
    // The way back from a message page; absolute, since a message shown in
    // place of a page has no address of its own.
    QString toContents() const;

    QString folder_;
};

}  // namespace rollwell
