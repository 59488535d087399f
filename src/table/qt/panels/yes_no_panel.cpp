/*
 * Builds the shared question panel and switches it between two forms. In its own form the question
 * sits over "Yes" and "No", with the checkbox at y 63, so the box shows only when the panel is 79
 * high. ask sets the text and height and brings the panel forward. showLentForm keeps the current
 * question, shows one centred "OK" in a 63-high panel centred on the table. takeBackOwnForm hides
 * the panel and restores "Yes", "No", the kept text, the full size and the given place. The calls
 * must alternate: a second showLentForm would keep the lent text in place of the own question.
 */
#include "table/qt/panels/yes_no_panel.h"

#include <QCheckBox>

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {
// Shared with takeBackOwnForm, which puts "Yes" back here after the lent form moved it.
constexpr QRect yesPlace{30, 32, 40, 24};
}  // namespace

YesNoPanel::YesNoPanel(QWidget* parent) : Panel3D(gameName(tableNames::yesNo), parent) {
    resize(tablePlaces::yesNoSize);
    setFaceColour(QColor(24, 56, 96));
    question_ = addCaption(this, gameName(tableNames::question), QString(), QRect(5, 3, 135, 28));
    question_->setFont(tableFont(11, QFont::Bold));
    question_->setAlignment(Qt::AlignCenter);
    question_->setWordWrap(true);
    yes_ = addButton(this, gameName(tableNames::yes), "Yes", yesPlace);
    no_ = addButton(this, gameName(tableNames::no), "No", QRect(75, 32, 40, 24));
    yes_->setAccessibleDescription(QStringLiteral("Answers yes to the question above."));
    no_->setAccessibleDescription(QStringLiteral("Answers no to the question above."));
    // The numbers match YesNoAnswer's yes and no.
    connect(yes_, &Button3D::clicked, this, [this] { emit answered(1); });
    connect(no_, &Button3D::clicked, this, [this] { emit answered(2); });

    noWarning_ = new QCheckBox(QStringLiteral("Don't show this warning"), this);
    noWarning_->setObjectName(gameName(tableNames::noWarning));
    // Just below a short panel's edge, so the reset question leaves it out.
    noWarning_->setGeometry(8, tablePlaces::yesNoShortHeight, 132, 13);
    noWarning_->setFont(tableFont(10));
    noWarning_->setAccessibleDescription(QStringLiteral("When ticked, this question is not asked again."));
    // Only the text colour changes; the rest of the checkbox's palette is kept.
    QPalette light = noWarning_->palette();
    light.setColor(QPalette::WindowText, panelColour::caption);
    noWarning_->setPalette(light);
}

void YesNoPanel::ask(const QString& question, int height) {
    question_->setText(question);
    // A height of 63 hides the checkbox and 79 shows it; the width stays 145.
    resize(width(), height);
    show();
    // Brings the panel above its sibling panels.
    raise();
}

void YesNoPanel::showLentForm(const QString& text) {
    // Kept before the text is replaced, for takeBackOwnForm.
    ownQuestion_ = question_->text();
    question_->setText(text);
    no_->hide();
    yes_->setText(QStringLiteral("OK"));
    // With the 40-wide button this gives (145 - 40) / 2 = 52.
    yes_->move((width() - yes_->width()) / 2, yesPlace.top());
    resize(width(), tablePlaces::yesNoShortHeight);
    // centredLeft(145) = (1024 - 145) / 2 = 439, and the top is (768 - 63) / 2 = 352.
    move(tablePlaces::centredLeft(width()), (tablePlaces::tableHeight - height()) / 2);
    show();
    raise();
}

void YesNoPanel::takeBackOwnForm(QPoint home) {
    // Hidden first, so the restoring steps are not seen.
    hide();
    yes_->setText(QStringLiteral("Yes"));
    yes_->move(yesPlace.topLeft());
    no_->show();
    question_->setText(ownQuestion_);
    resize(tablePlaces::yesNoSize);
    move(home);
}

}  // namespace rollwell
