/*
 * Builds the window-modal About dialog: an icon beside a column of word-wrapped labels and a rule,
 * with an OK button below. The dialog is sized exactly to its layout and placed near the top-left
 * corner of its screen. description() joins fixed pieces into the long text. addLabel gives every
 * text the same objectName scheme and fixed width, so the whole column wraps at one width.
 */
#include "help/qt/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "help/qt/help_control_names.h"
#include "kit/qt/program_icon.h"
#include "kit/qt/program_identity.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {

namespace {

// The offset from the screen's top-left corner at which the box opens.
constexpr QPoint fromScreenCorner{8, 8};
constexpr int iconSize = 64;
constexpr int textWidth = 400;

// The label is parented to the box, so Qt deletes it with the dialog. With word wrap and a fixed
// 400-pixel width, a long text wraps onto more lines instead of widening the box.
QLabel* addLabel(QWidget* box, const char* name, const QString& text) {
    auto* label = new QLabel(text, box);
    label->setObjectName(gameName(name));
    label->setWordWrap(true);
    label->setFixedWidth(textWidth);
    return label;
}

}  // namespace

// Every piece but the last ends in one or two spaces, so the joined pieces read as separate
// sentences.
QString AboutBox::description() {
    // What it is built with, then the maker's disclaimers as they always read.
    return QStringLiteral("This program uses its own animated characters, eSpeak NG speech and Qt to produce a "
                          "Bank Craps simulation.  ") +
           QStringLiteral("Most possible craps bets are implemented, some bets may be limited due to game "
                          "interfacing requirements.  ") +
           QStringLiteral("This program is intended for intertainment only, and is NOT intended for gambling "
                          "purposes. ") +
           QStringLiteral("Brightfold Software does not garantee the accuracy of any game results. ") +
           QStringLiteral("Neither Brightfold Software nor any of it's suppliers are ") +
           QStringLiteral("liable for any gambling use or consequences of gambling ") +
           QStringLiteral("that may result from using this game.");
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(gameName(helpNames::aboutBox));
    setWindowTitle(QStringLiteral("About ") + programTitle());
    setWindowIcon(programIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(gameName(helpNames::icon));
    icon->setPixmap(programIconPicture(iconSize));
    icon->setFixedSize(iconSize, iconSize);

    // The title label holds two lines: the program's title and the maker's name. Its font is then
    // made bold and 1.4 times as large as the label's, for example 9 points becoming 12.6.
    QLabel* title = addLabel(this, helpNames::title, programTitle() + u'\n' + QStringLiteral("Brightfold Software"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QLabel* version = addLabel(this, helpNames::version, versionCaption(programVersion()));
    QLabel* text = addLabel(this, helpNames::description, description());

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    QLabel* licence = addLabel(this, helpNames::licence,
                               QStringLiteral("The game's own code is free software under the "
                                              "GNU General Public License, version 3 or later; "
                                              "the LICENSE file that comes with the game has the full text."));
    QLabel* credits = addLabel(this, helpNames::credits,
                               QStringLiteral("Speech by eSpeak NG (GPL-3.0-or-later).\n"
                                              "Built with Qt 6 (LGPL-3.0)."));

    // Being the default and auto-default button, OK is the one Enter presses.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(gameName(helpNames::aboutOk));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setMinimumWidth(90);
    // Escape rejects the box, which closes it as "OK" does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The widgets stack in the order listed, from title down to credits, with 10 pixels between
    // them.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    for (QWidget* part : std::initializer_list<QWidget*>{title, version, text, rule, licence, credits})
        texts->addWidget(part);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(16, 16, 16, 12);
    box->setSpacing(12);
    box->addLayout(top);
    box->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint. The box cannot be resized and grows
    // to fit however many lines the labels wrap to.
    box->setSizeConstraint(QLayout::SetFixedSize);

    // The parent's screen is used when there is a parent, otherwise the primary screen. With no
    // screen at all, the box goes to the offset from the origin.
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    move((screen != nullptr ? screen->geometry().topLeft() : QPoint()) + fromScreenCorner);
}

}  // namespace rollwell
