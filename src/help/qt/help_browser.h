#pragma once

#include <QTextBrowser>

namespace rollwell {

class HelpPages;

// Shows the manual's pages as HelpPages reads them, so a missing or broken
// page becomes a page that says so instead of a blank.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(const HelpPages& pages, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpPages& pages_;
};

}  // namespace rollwell
