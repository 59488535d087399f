#pragma once

#include <QObject>

#include "base/colour.h"
#include "signin/qt/name_tags.h"
#include "table/rooms_colour_table.h"
#include "signin/sign_in_listener.h"
#include "signin/sign_in_records.h"
#include "signin/sign_in_state.h"

namespace rollwell {

class PositionPanel;
class SeatMarkers;
class SignInHost;
class SignInPanel;

// The sign-in and the seat choice on the table: the sign-in panel, the
// position panel, the seat markers and the name tags, all hidden until
// `open`. Every click goes to the sign-in's rules, and the panels show what
// they decide.
class SignInController : public QObject, private SignInListener {
    Q_OBJECT

public:
    explicit SignInController(SignInHost& host);

    // The end of the start-up: the sign-in panel shows, the name list is
    // read, the name box flashes and the dealer asks for a name.
    void open();
    // The money-manager panel's "<< Back": the name tags empty and the seats are offered again.
    void backFromMoneyManager();

    // The name signed in (`playerName`) names the purse file written at exit.
    const SignInState& state() const { return state_; }
    // While either shows, the boxman stays hidden when the window is restored.
    SignInPanel& signInPanel() { return *signIn_; }
    PositionPanel& positionPanel() { return *position_; }
    // A room's colour for the sign-in's elements; the others are not its own.
    void setRoomColour(RoomElement element, Rgb colour);

private:
    void pressOk();
    void pressClear();
    void pressRemove();
    void pickName(int row);
    void chooseSeat(int number); // the seat marker clicked, 1..6
    void backToSignIn();
    void showState();
    // A step of the sign-in, and the panels shown as it leaves them.
    Task<> showStateAfter(Task<bool> step);
    SignInRecords records();

    // SignInListener
    void showErrorMessage(const std::string& text) override;
    PlayerClaim claimPlayer(const std::string& playerName) override;
    void reportFileProblem(const std::string& text) override;
    void moneyPanelsShown() override;
    void nameBoxDarkened() override;
    void purseLabelsChanged() override;
    void seatChoiceOffered() override;
    void seatChoiceWithdrawn() override;
    Task<> soundEffectEnded() override;
    void seatsNamed(int humanSeat) override;
    void moneyManagerOpened() override;

    SignInHost& host_;
    SignInState state_;
    SignInPanel* signIn_;
    PositionPanel* position_;
    SeatMarkers* markers_;
    NameTags tags_;
};

}  // namespace rollwell
