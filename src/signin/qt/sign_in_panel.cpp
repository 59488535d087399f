/*
 * Builds the sign-in panel's controls at fixed places inside it and redraws them from a
 * SignInState. The redraw covers the box text, its flashing, the listed names and the selection,
 * and whether "Remove From List" shows. Each widget is written only where it differs from the
 * state, so a redraw with nothing changed leaves the widgets as they are.
 */
#include "signin/qt/sign_in_panel.h"

#include <QListWidget>

#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "signin/qt/name_box.h"
#include "signin/qt/sign_in_control_names.h"
#include "signin/qt/sign_in_places.h"
#include "signin/sign_in_state.h"

namespace rollwell {

namespace {
const QColor listGreen{0, 128, 0};
}

SignInPanel::SignInPanel(QWidget* parent) : Panel3D(gameName(signInNames::signInPanel), parent) {
    resize(signInPlaces::panelSize);
    heading_ = addHeading(this, gameName(signInNames::heading), "Sign In", signInPlaces::heading);
    nameBox_ = new NameBox(this);
    nameBox_->setGeometry(signInPlaces::nameBox);

    names_ = new QListWidget(this);
    names_->setObjectName(gameName(signInNames::nameList));
    names_->setAccessibleName(QStringLiteral("Players who signed in before"));
    names_->setGeometry(signInPlaces::names);
    names_->setFont(tableFont(11));
    QPalette colours = names_->palette();
    colours.setColor(QPalette::Base, listGreen);
    colours.setColor(QPalette::Text, Qt::white);
    names_->setPalette(colours);

    ok_ = addButton(this, gameName(signInNames::ok), "OK", signInPlaces::ok);
    clear_ = addButton(this, gameName(signInNames::clear), "Clear", signInPlaces::clear);
    removeName_ = addButton(this, gameName(signInNames::removeName), "Remove From List", signInPlaces::removeName);
    // It stays hidden until state.removeShown turns it on.
    removeName_->hide();
}

void SignInPanel::setListColour(const QColor& colour) {
    QPalette colours = names_->palette();
    colours.setColor(QPalette::Base, colour);
    names_->setPalette(colours);
}

void SignInPanel::setHeadingColour(const QColor& colour) { heading_->setBackgroundColour(colour); }

void SignInPanel::showState(const SignInState& state) {
    // The texts are compared first because QLineEdit::setText moves the cursor to the end and
    // clears the undo history.
    if (nameBox_->text() != shown(state.nameBox)) nameBox_->setText(shown(state.nameBox));
    nameBox_->setFlashing(state.nameFlashing);
    showNames(state);
    removeName_->setVisible(state.removeShown);
    // The button covers the heading's place, so it is raised in front of the heading.
    if (state.removeShown) removeName_->raise();
}

void SignInPanel::showNames(const SignInState& state) {
    const std::vector<std::string>& listed = state.names.names();
    // The rows are compared one by one, and the list is rebuilt only on a difference in count or
    // text. This keeps the scroll position when the names are unchanged.
    bool same = names_->count() == static_cast<int>(listed.size());
    for (int row = 0; same && row < names_->count(); ++row)
        same = names_->item(row)->text() == shown(listed[static_cast<std::size_t>(row)]);
    if (!same) {
        names_->clear();
        for (const std::string& name : listed) names_->addItem(shown(name));
    }
    // No selected name maps to -1, which leaves the list with no current row.
    const int selected = state.selectedName ? static_cast<int>(*state.selectedName) : -1;
    if (names_->currentRow() != selected) names_->setCurrentRow(selected);
}

}  // namespace rollwell
