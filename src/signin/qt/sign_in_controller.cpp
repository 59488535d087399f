/*
 * Ties the sign-in rules to the Qt panels. Widget signals call the free rule functions on state_,
 * and after each step showState redraws the panels, the list and the name tags from state_. As the
 * SignInListener, the controller gets calls back from the rules to show markers, chips and
 * messages, and most of these go on to the SignInHost. Asynchronous steps run as tasks through
 * startFlow, and showStateAfter redraws when such a step ends. records() builds a fresh bundle of
 * the host's objects for each step.
 */
#include "signin/qt/sign_in_controller.h"

#include <QListWidget>

#include "kit/qt/sound/sound_effect_end.h"
#include "kit/qt/sound/sound_service.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "signin/name_box.h"
#include "signin/name_list.h"
#include "signin/qt/name_box.h"
#include "signin/qt/position_panel.h"
#include "signin/qt/seat_markers.h"
#include "signin/qt/sign_in_host.h"
#include "signin/qt/sign_in_panel.h"
#include "signin/qt/sign_in_places.h"
#include "signin/seat_choice.h"
#include "signin/sign_in_commands.h"

namespace rollwell {

// The panels, markers and tags are children of the host's table window, which owns them. The
// controller is a QObject child of the same window.
SignInController::SignInController(SignInHost& host)
    : QObject(&host.signInParent()),
      host_(host),
      signIn_(new SignInPanel(&host.signInParent())),
      position_(new PositionPanel(&host.signInParent())),
      markers_(new SeatMarkers(host.signInParent())),
      tags_(host.signInParent()) {
    signIn_->move(signInPlaces::panelPlace);
    position_->move(signInPlaces::panelPlace);
    // Both panels stand at panelPlace and start hidden; showState decides which one shows.
    signIn_->hide();
    position_->hide();

    NameBox& box = signIn_->nameBox();
    // textEdited fires only for the user's edits, not for setText, so showState writing the box
    // back does not call typeName again.
    connect(&box, &QLineEdit::textEdited, this, [this](const QString& text) {
        typeName(state_, text.toStdString());
        showState();
    });
    connect(&box, &NameBox::keyPressed, this, [this] {
        pressKeyInNameBox(state_);
        showState();
    });
    connect(&box, &NameBox::enterPressed, this, &SignInController::pressOk);
    connect(&signIn_->names(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickName(signIn_->names().row(item)); });
    // Enter (or a double click) on a listed name signs it in, as OK does.
    connect(&signIn_->names(), &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The name is picked first so that OK signs in the activated row.
        pickName(signIn_->names().row(item));
        pressOk();
    });
    connect(&signIn_->ok(), &Button3D::clicked, this, &SignInController::pressOk);
    connect(&signIn_->clear(), &Button3D::clicked, this, &SignInController::pressClear);
    connect(&signIn_->removeName(), &Button3D::clicked, this, &SignInController::pressRemove);
    connect(&position_->backToSignIn(), &Button3D::clicked, this, &SignInController::backToSignIn);
    connect(markers_, &SeatMarkers::seatClicked, this, &SignInController::chooseSeat);
}

void SignInController::setRoomColour(RoomElement element, Rgb colour) {
    switch (element) {
    case RoomElement::signInNameList: signIn_->setListColour(shown(colour)); break;
    case RoomElement::signInHeading: signIn_->setHeadingColour(shown(colour)); break;
    case RoomElement::positionPanelText: position_->instructions().setBackgroundColour(shown(colour)); break;
    // Other room elements belong to other parts of the table and are ignored here.
    default: break;
    }
}

void SignInController::open() {
    // A local is needed because openSignIn takes the records by non-const reference, and a
    // temporary cannot bind to that.
    SignInRecords given = records();
    openSignIn(state_, given);
    showState();
}

// The qualified name calls the free rule function, not this member of the same name.
void SignInController::backFromMoneyManager() { startFlow(showStateAfter(rollwell::backFromMoneyManager(state_, records()))); }

void SignInController::pressOk() { startFlow(showStateAfter(signInOk(state_, records()))); }

void SignInController::pressClear() {
    SignInRecords given = records();
    // Focus goes back to the box only when Clear went through, that is, when the box was not
    // empty.
    if (signInClear(state_, given)) signIn_->nameBox().setFocus();
    showState();
}

void SignInController::pressRemove() {
    removeListedName(state_, host_.table(), *this, host_.dataFolder());
    showState();
}

void SignInController::pickName(int row) {
    // row() gives -1 for an item not in the list, and that is ignored.
    if (row < 0) return;
    pickListedName(state_, static_cast<std::size_t>(row));
    showState();
}

void SignInController::chooseSeat(int number) {
    SeatNames computerNames;
    // computerNames is indexed like seatNames, from 0 to seatCount - 1; seatNumber turns each
    // index into the seat number the host expects.
    for (int seat = 0; seat < seatCount; ++seat)
        computerNames[static_cast<std::size_t>(seat)] = host_.computerPlayerName(seatNumber(seat));
    startFlow(showStateAfter(rollwell::chooseSeat(state_, records(), seatOfNumber(number), computerNames)));
}

Task<> SignInController::showStateAfter(Task<bool> step) {
    // The redraw happens whatever the step returns, so a refused step also redraws.
    co_await step;
    showState();
}

void SignInController::backToSignIn() {
    SignInRecords given = records();
    rollwell::backToSignIn(state_, given);
    showState();
}

void SignInController::showState() {
    // This is read before the visibility changes, so focus is set only when the panel newly
    // appears.
    const bool signInWasShown = signIn_->isVisible();
    signIn_->showState(state_);
    position_->instructions().setText(shown(state_.seatInstructions));
    // The sign-in stays up behind the previous-session question.
    signIn_->setVisible(state_.stage == SignInStage::signedOut || state_.stage == SignInStage::askingPurse);
    // A name can be typed at once, without a click.
    if (!signInWasShown && signIn_->isVisible()) signIn_->nameBox().setFocus(Qt::OtherFocusReason);
    position_->setVisible(state_.stage == SignInStage::choosingSeat || state_.stage == SignInStage::takingSeat);
    if (state_.stage != SignInStage::seated) position_->raise();
    // The sign-in panel is raised last, so it stays in front when both panels are at panelPlace.
    signIn_->raise();
    // The tags follow seatNames on every redraw, so names emptied on the way back from the money
    // manager clear them.
    tags_.showNames(state_.seatNames);
}

SignInRecords SignInController::records() {
    return SignInRecords{host_.table(), host_.money(), host_.settings(), host_.voices(), *this, host_.dataFolder()};
}

void SignInController::showErrorMessage(const std::string& text) { host_.showErrorMessage(text); }

PlayerClaim SignInController::claimPlayer(const std::string& playerName) { return host_.claimPlayer(playerName); }

void SignInController::reportFileProblem(const std::string& text) { host_.reportFileProblem(text); }

void SignInController::moneyPanelsShown() { host_.showMoneyPanels(); }

void SignInController::nameBoxDarkened() { signIn_->nameBox().darken(); }

void SignInController::purseLabelsChanged() { host_.showPurseLabels(); }

void SignInController::seatChoiceOffered() {
    markers_->showAll();
    host_.hideSeatChips();
}

void SignInController::seatChoiceWithdrawn() {
    markers_->hideAll();
    host_.hideSeatChips();
}

Task<> SignInController::soundEffectEnded() { return soundEffectEnd(host_.sound(), *this); }

void SignInController::seatsNamed(int humanSeat) {
    tags_.showNames(state_.seatNames);
    // humanSeat is a seat index. The loop below runs over seat numbers 1..6 and uses seatOfNumber
    // to reach each seat's name.
    host_.showHumanChip(seatNumber(humanSeat));
    for (int seat = 1; seat <= seatCount; ++seat) {
        markers_->marker(seat).hide();
        host_.setLegendName(seat, state_.seatNames[static_cast<std::size_t>(seatOfNumber(seat))]);
        // Each chip moves beside its seat's tag, at the place chipPlace gives.
        host_.showSeatChip(seat, tags_.chipPlace(seat));
    }
    host_.setStatisticsHeading(state_.statsHeading);
}

void SignInController::moneyManagerOpened() {
    // The stage is already seated here, so a later showState keeps the position panel hidden as
    // well.
    position_->hide();
    host_.openMoneyManager();
}

}  // namespace rollwell
