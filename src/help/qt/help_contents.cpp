/*
 * Turns the contents page's HTML into the ordered list of its links. It loads the HTML into a
 * QTextDocument and walks each block's text fragments. Neighbouring fragments in one block with
 * the same href join into one entry, and every title is whitespace-simplified at the end.
 */
#include "help/qt/help_contents.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace rollwell {

std::vector<HelpContentsEntry> contentsEntries(const QString& contentsPageHtml) {
    QTextDocument page;
    page.setHtml(contentsPageHtml);
    std::vector<HelpContentsEntry> entries;
    QString lastHref;  // a link split into fragments by its formatting stays one entry
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().isAnchor() ? fragment.charFormat().anchorHref() : QString();
            if (!href.isEmpty() && href == lastHref && !entries.empty())
                entries.back().title += fragment.text();
            else if (!href.isEmpty())
                entries.push_back({fragment.text(), href});
            lastHref = href;
        }
        // A link never continues into the next block, so two paragraphs linking to one page give
        // two entries.
        lastHref.clear();
    }
    for (HelpContentsEntry& entry : entries) entry.title = entry.title.simplified();
    return entries;
}

}  // namespace rollwell
