/*
 * Builds the fixed-size roll history dialog from tables of positions. Every control gets an object
 * name from gameName, so it can be found by that name. Value cells and lists are placed from small
 * tables keyed by HistoryForm's enums, each entry filling the array slot of its enum. showDie fits
 * a die picture into its fixed place, and showAtTop puts the window at a set offset from its
 * screen and brings it forward.
 */
#include "history/qt/history_form.h"

#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "history/qt/bankroll_chart.h"
#include "history/qt/history_control_names.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/panel_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

// The bankroll chart adds a strip below the seat buttons.
constexpr QRect chartPlace{14, 244, 627, 128};
// The height is 242 for the controls above the chart, plus the 128-pixel chart and a 6-pixel gap
// below it: 376 in all.
constexpr QSize windowSize{659, 242 + chartPlace.height() + 6};
// 85 pixels from the top of the screen, centred across the 1024-pixel table.
constexpr QPoint windowPlace{(1024 - 659) / 2, 85};

const QColor windowFace(236, 226, 200);
const QColor headingText(64, 32, 0);
const QColor cellFace(255, 255, 224);

constexpr QSize dieSize{33, 40};
constexpr std::array<QPoint, 2> diePlaces{{{322, 44}, {368, 44}}};

// A value under its heading.
struct ValuePlace {
    HistoryForm::Value value;
    const char* heading;
    QRect headingPlace;
    QRect valuePlace;
};

// Each entry's enum is both its index into values_ and the suffix of its object name, so the order
// of entries does not matter.
constexpr std::array<ValuePlace, 3> valuePlaces{{
    {HistoryForm::resultsAllRolls, "Results All Rolls ", {54, 40, 152, 20}, {90, 64, 80, 21}},
    {HistoryForm::pointRolled, "Point Rolled", {232, 18, 201, 23}, {280, 54, 36, 21}},
    {HistoryForm::resultsThisRoll, "Restults This Roll", {434, 40, 144, 20}, {466, 64, 80, 21}},
}};

struct ListPlace {
    HistoryForm::List list;
    const char* caption;
    int left;
    int width;
    QColor background;
};

constexpr int listCaptionTop = 90;
constexpr int listTop = 106;
constexpr int listHeight = 103;

// The three lists sit side by side with a one-pixel gap: 14+207 ends at 221 before 222, and
// 222+223 ends at 445 before 446.
const std::array<ListPlace, 3> listPlaces{{
    {HistoryForm::betsInPlay, "Bets in Play", 14, 207, QColor(0, 0, 160)},
    {HistoryForm::betsWon, "Bets Won", 222, 223, QColor(0, 112, 0)},
    {HistoryForm::betsLost, "Bets Lost", 446, 195, QColor(128, 0, 0)},
}};

constexpr QRect seatStripPlace{16, 214, 623, 25};
// Left edges of the six seat buttons, measured inside the strip rather than the window.
constexpr std::array<int, 6> seatButtonLefts{8, 106, 202, 316, 414, 512};

// A centred bold caption in the heading colour, with no object name.
TextLabel* addDarkHeading(QWidget* parent, const QString& text, const QRect& place) {
    TextLabel* heading = addCaption(parent, QString(), text, place);
    heading->setFont(tableFont(12, QFont::Bold));
    heading->setTextColour(headingText);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

// A named, sunken, centred cell on the pale cell face. It starts empty and is filled in later.
TextLabel* addCell(QWidget* parent, const QString& name, const QRect& place) {
    TextLabel* cell = addCaption(parent, name, QString(), place);
    cell->setFont(tableFont(12, QFont::Bold));
    cell->setTextColour(Qt::black);
    cell->setBackgroundColour(cellFace);
    cell->setEdge(BevelLook::sunken);
    cell->setAlignment(Qt::AlignCenter);
    return cell;
}

}  // namespace

// Qt::Dialog makes the form a top-level window over its owner, and with setFixedSize it cannot be
// resized.
HistoryForm::HistoryForm(QWidget* owner) : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(gameName(historyNames::historyWindow));
    setWindowTitle(QStringLiteral("Roll History"));
    setFixedSize(windowSize);
    // Without auto-fill, the palette's Window colour set below would not paint the face.
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, windowFace);
    setPalette(face);

    slider_ = new QScrollBar(Qt::Horizontal, this);
    slider_->setObjectName(gameName(historyNames::rollSlider));
    slider_->setGeometry(56, 2, 131, 21);
    // Rolls are numbered from 1; the maximum is set when the window is opened.
    slider_->setMinimum(1);
    slider_->setPageStep(10);
    // Reachable by Tab, and Right moves to a later roll.
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setInvertedControls(false);
    slider_->setAccessibleName(QStringLiteral("Select a Dice Roll to watch"));
    slider_->setAccessibleDescription(QStringLiteral("Left and Right step through the recorded rolls."));
    // The font is set to 11 after addDarkHeading has set 12.
    addDarkHeading(this, "Select a Dice Roll to watch", QRect(54, 24, 170, 15))->setFont(tableFont(11));
    roll_ = addCell(this, gameName(historyNames::roll), QRect(190, 2, 29, 23));

    // The two dice get the name suffixes 0 and 1.
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] = new PictureHolder(gameName(historyNames::dice, static_cast<int>(i)), this);
        dice_[i]->setGeometry(QRect(diePlaces[i], dieSize));
    }
    addValues();

    seatName_ = addCaption(this, gameName(historyNames::seatName), QString(), QRect(434, 2, 170, 23));
    seatName_->setFont(tableFont(15, QFont::Bold));
    seatName_->setAlignment(Qt::AlignCenter);
    addDarkHeading(this, "History for this Player", QRect(436, 26, 168, 14))->setFont(tableFont(11));

    ok_ = addButton(this, gameName(historyNames::ok), "OK", QRect(608, 0, 51, 27));
    ok_->setAccessibleDescription(QStringLiteral("Closes the roll history. Esc does the same."));
    saveRolls_ = addButton(this, gameName(historyNames::saveRolls), "Save Rolls", QRect(586, 50, 73, 27));
    saveRolls_->setAccessibleDescription(
        QStringLiteral("Saves the dice of every roll so far in a file, to play them again."));
    chart_ = new BankrollChart(this);
    chart_->setGeometry(chartPlace);
    addLists();
    addSeatButtons();
}

void HistoryForm::addValues() {
    for (const ValuePlace& place : valuePlaces) {
        addDarkHeading(this, place.heading, place.headingPlace);
        values_[place.value] = addCell(this, gameName(historyNames::values, place.value), place.valuePlace);
    }
}

void HistoryForm::addLists() {
    for (const ListPlace& place : listPlaces) {
        TextLabel* caption =
            addCaption(this, QString(), place.caption, QRect(place.left, listCaptionTop, place.width, 16));
        caption->setFont(tableFont(11, QFont::Bold));
        caption->setTextColour(Qt::white);
        caption->setBackgroundColour(place.background);
        caption->setAlignment(Qt::AlignCenter);
        auto* list = new TextBox(gameName(historyNames::lists, place.list), this);
        list->setGeometry(place.left, listTop, place.width, listHeight);
        list->setColours(Qt::white, place.background);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        lists_[place.list] = list;
    }
}

void HistoryForm::addSeatButtons() {
    auto* strip = new Panel3D(gameName(historyNames::players), this);
    strip->setFaceColour(windowFace.darker(115));
    strip->setGeometry(seatStripPlace);
    for (std::size_t i = 0; i < seatButtons_.size(); ++i) {
        const int left = seatButtonLefts[i];
        // Each button ends two pixels before the next one starts. Button 0 spans 8 to 104, a width
        // of 96. The last runs from 512 to the strip's width 623 minus 6, which is 617, a width of
        // 105.
        const int right = i + 1 < seatButtonLefts.size() ? seatButtonLefts[i + 1] - 2 : strip->width() - 6;
        auto* button = new QRadioButton(strip);
        // Object name suffixes run 1 to 6, while the array index runs 0 to 5.
        button->setObjectName(gameName(historyNames::playerButtons, static_cast<int>(i) + 1));
        button->setGeometry(left, 2, right - left, 21);
        button->setFont(tableFont(11, QFont::Bold));
        button->setAccessibleDescription(
            QStringLiteral("Shows the history and the chart of the player in seat %1.").arg(i + 1));
        seatButtons_[i] = button;
    }
}

void HistoryForm::showDie(int index, const QPixmap& face) {
    QPixmap fitted;
    // A null face skips the drawing and passes a null pixmap on.
    if (!face.isNull()) {
        // The face is scaled to fit 33 by 40 keeping its proportions, then centred on a
        // transparent canvas. A 66 by 66 face becomes 33 by 33 and is drawn 3 pixels down.
        const QPixmap scaled = face.scaled(dieSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted = QPixmap(dieSize);
        fitted.fill(Qt::transparent);
        QPainter painter(&fitted);
        painter.drawPixmap((dieSize.width() - scaled.width()) / 2, (dieSize.height() - scaled.height()) / 2, scaled);
    }
    die(index).setPicture(fitted);
}

void HistoryForm::showAtTop() {
    const QScreen* where = screen();
    // The offset is taken from the top-left of the window's current screen, or from (0,0) when
    // there is none. On a screen at the origin the window lands at (182, 85).
    move((where ? where->geometry().topLeft() : QPoint()) + windowPlace);
    show();
    // raise and activateWindow bring an already open window in front and give it focus.
    raise();
    activateWindow();
}

}  // namespace rollwell
