/*
 * A QTextBrowser whose HTML pages and style sheets come through HelpPages rather than from disk
 * directly. The URL's fragment is dropped first, so an anchor link reads the same file. Other
 * resources, such as images, fall through to QTextBrowser's own loading.
 */
#include "help/qt/help_browser.h"

#include <QTextDocument>

#include "help/qt/help_pages.h"

namespace rollwell {

HelpBrowser::HelpBrowser(const HelpPages& pages, QWidget* parent) : QTextBrowser(parent), pages_(pages) {
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QUrl page = name;
    page.setFragment(QString());
    switch (type) {
    case QTextDocument::HtmlResource: return pages_.page(page);
    case QTextDocument::StyleSheetResource: return pages_.textOf(page).value_or(QString());
    default: return QTextBrowser::loadResource(type, name);
    }
}

}  // namespace rollwell
