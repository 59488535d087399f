/*
 * The help window: a row of buttons above the contents list and a HelpBrowser. The constructor
 * builds the controls, fills the list from the contents page, then wires the signals. The
 * browser's history signals enable Back and Forward, and its sourceChanged calls pageShown, which
 * keeps the list's selection and the window title in step. showTopic is the way in from the game:
 * it loads a topic's page or the unknown-topic message, places the window when it is hidden, and
 * raises it. Choosing a list row opens that entry's page through openContentsEntry.
 */
#include "help/qt/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "help/qt/help_browser.h"
#include "help/qt/help_control_names.h"
#include "help/qt/help_topics.h"
#include "kit/qt/program_icon.h"
#include "kit/qt/program_identity.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {

namespace {

constexpr QSize windowSize{860, 640};
constexpr int contentsWidth = 230;

const QColor frameColour{58, 34, 20};
const QColor paperColour{253, 250, 240};
const QColor inkColour{40, 28, 20};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, const QString& helpFolder)
    : QWidget(parent, Qt::Window), pages_(helpFolder) {
    setObjectName(gameName(helpNames::helpWindow));
    setWindowTitle(programTitle() + QStringLiteral(" Help"));
    setWindowIcon(programIcon());
    resize(windowSize);
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, frameColour);
    setPalette(frame);

    // Both must run before the connections below, which use the widget pointers buildControls
    // creates. fillContentsList adds to the list buildControls makes.
    buildControls();
    fillContentsList();

    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(back_, &Button3D::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &Button3D::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &Button3D::clicked, this, [this] { showTopic(helpTopic::contents); });
    connect(close_, &Button3D::clicked, this, &QWidget::close);
    connect(contentsList_, &QListWidget::currentRowChanged, this, &HelpWindow::openContentsEntry);
}

void HelpWindow::buildControls() {
    contents_ = new Button3D(gameName(helpNames::contents), QStringLiteral("Contents"), this);
    back_ = new Button3D(gameName(helpNames::back), QStringLiteral("< Back"), this);
    forward_ = new Button3D(gameName(helpNames::forward), QStringLiteral("Forward >"), this);
    close_ = new Button3D(gameName(helpNames::close), QStringLiteral("Close"), this);
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals switch
    // them on once there is history.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (Button3D* button : {contents_, back_, forward_}) {
        button->setFixedSize(110, 30);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    close_->setFixedSize(110, 30);
    buttons->addWidget(close_);

    QPalette paper = palette();
    paper.setColor(QPalette::Base, paperColour);
    paper.setColor(QPalette::Text, inkColour);
    paper.setColor(QPalette::Highlight, QColor(0, 100, 0));
    paper.setColor(QPalette::HighlightedText, Qt::white);

    contentsList_ = new QListWidget(this);
    contentsList_->setObjectName(gameName(helpNames::contentsList));
    contentsList_->setFixedWidth(contentsWidth);
    contentsList_->setPalette(paper);
    contentsList_->setWordWrap(true);
    contentsList_->setSpacing(3);
    QFont listFont = contentsList_->font();
    listFont.setPointSize(11);
    contentsList_->setFont(listFont);

    browser_ = new HelpBrowser(pages_, this);
    browser_->setObjectName(gameName(helpNames::page));
    browser_->setPalette(paper);
    // Clicked links change the browser's own source, so every followed page is read through
    // HelpBrowser::loadResource.
    browser_->setOpenLinks(true);
    browser_->document()->setDocumentMargin(14);

    auto* pages = new QHBoxLayout;
    pages->setSpacing(6);
    pages->addWidget(contentsList_);
    pages->addWidget(browser_, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    window->setSpacing(8);
    window->addLayout(buttons);
    window->addLayout(pages, 1);
}

void HelpWindow::fillContentsList() {
    // An unreadable contents page leaves entries_ and the list empty; pages still open through
    // showTopic.
    if (const std::optional<QString> contentsPage = pages_.textOf(pages_.topicUrl(helpTopic::contents)))
        entries_ = contentsEntries(*contentsPage);
    for (const HelpContentsEntry& entry : entries_) contentsList_->addItem(entry.title);
}

void HelpWindow::showTopic(const QString& topic) {
    // A name that is not a topic never becomes a file URL. The message is set as HTML and the
    // list's selection is cleared.
    if (isHelpTopicName(topic)) {
        browser_->setSource(pages_.topicUrl(topic));
    } else {
        browser_->setHtml(pages_.unknownTopicPage());
        contentsList_->setCurrentRow(-1);
    }
    // The window is placed only while hidden, so one the user has moved stays where it is when
    // asked again.
    if (!isVisible()) placeOnScreen();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::showHowToPlay() { showTopic(helpTopic::howToPlay); }

void HelpWindow::openContentsEntry(int row) {
    // A row of -1 arrives when the selection is cleared, for example by showTopic's
    // setCurrentRow(-1).
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    // The entry's link is resolved against the contents page's URL, so "rules.html" names the file
    // beside index.html in the help folder.
    const QUrl page =
        pages_.topicUrl(helpTopic::contents).resolved(QUrl(entries_[static_cast<std::size_t>(row)].page));
    if (page != browser_->source()) browser_->setSource(page);
}

// The contents list marks the page shown, and the window's title names it.
void HelpWindow::pageShown(const QUrl& page) {
    const QString file = QFileInfo(page.toLocalFile()).fileName();
    int row = -1;
    // Entries are matched by file name only, so a page shown at an anchor still marks its row.
    // When two entries name one file, the later row is marked.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].page == file) row = static_cast<int>(i);
    // Blocking the list's signals keeps setCurrentRow from calling openContentsEntry, which would
    // set the browser's source again.
    const QSignalBlocker quiet(contentsList_);
    contentsList_->setCurrentRow(row);
    const QString title = browser_->documentTitle();
    // A page titled "Rules" gives the program title, then " Help: Rules". A page with no title
    // gives just the program title and " Help".
    setWindowTitle(programTitle() + QStringLiteral(" Help") + (title.isEmpty() ? QString() : QStringLiteral(": ") + title));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window; every other key gets QWidget's handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Over the middle of the screen the game's table fills.
void HelpWindow::placeOnScreen() {
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    // The window is centred on the screen's geometry: 860 by 640 on a 1920 by 1080 screen at the
    // origin moves it to (530, 220).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace rollwell
