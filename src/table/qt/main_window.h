#pragma once

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <optional>

#include "base/task.h"
#include "table/qt/panels/table_titles.h"
#include "table/qt/panels/yes_no_panel.h"
#include "table/qt/table_window_services.h"

namespace rollwell {

struct MoneyLabels;
struct TableState;
class BetMenuPanel;
class CharacterVoices;
class SoundEffectPlayer;
class Button3D;
class LegendPanel;
class MoneyDisplayPanel;
class MoneyOutPanel;
class PeripheryPanel;
class PictureHolder;
class PursePanel;
class ResultsPanel;
class StatisticsPanel;
class FeltSign;
class TableSurface;

// What the window's commands act on besides itself.
struct MainWindowParts {
    TableState& table;
    TableWindowServices& services;
    SoundEffectPlayer& sound;
    CharacterVoices& voices;
};

// The game's one main window, `frm_crapsMain`: a fixed 1024 by 768 table with
// every panel at its place. It shows the rule layer's model, runs its own
// commands (End, Reset, the yes/no answer, closing the results and the
// legend, the title, minimising and restoring) and asks the rest of the game
// for everything else through TableWindowServices; until it is attached to
// them its commands do nothing but close the window. It is built as the
// start-up leaves it: the bet menu, the statistics and the legend showing,
// the purse and money panels, "History", "Reset", the results, the yes/no
// question and "Skip this lesson" hidden until their time comes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int tableWidth = 1024;
    static constexpr int tableHeight = 768;

    explicit MainWindow(QWidget* parent = nullptr);

    // The table record the commands read and the services they call.
    void attach(const MainWindowParts& parts);

    // The room picture; a null picture brings back the dark green.
    void setBackgroundPicture(const QPixmap& picture);
    // The dealer's place, by which the yes/no panel and "Skip this lesson" stand.
    void setDealerHome(QPoint home);
    QPoint dealerHome() const { return dealerHome_; }
    // The small table sign centred across the table under the purse.
    void placeSmallTableSign();

    // The statistics values, the money on the table and the status lines.
    void enableTableCommands(bool enabled);
    void showTable(const TableState& state);
    // The human's winners and losers of the roll, in the results panel shown
    // where the small table sign stands; the sign hides behind it.
    void showResults(const TableState& state);
    // The purse, the session counts and the money display.
    void showMoney(const MoneyLabels& labels);

    // The shared yes/no question: shown in a panel of this height (79, or 63
    // without the "Don't show this warning" box) with no answer yet.
    void askYesNo(const QString& question, int panelHeight);
    YesNoAnswer yesNoAnswer() const { return yesNoAnswer_; }
    void clearYesNoAnswer() { yesNoAnswer_ = YesNoAnswer::none; }
    // Finishes with the answer to the question asked, once it is given.
    Task<YesNoAnswer> yesNoAnswered();

    // The help pause lends the question panel: one "OK" under `text`.
    void lendYesNo(const QString& text);
    // Ends a loan from elsewhere (Roll Dice, a menu row, "Game Options"):
    // the lent question counts as answered No and the panel goes home.
    void takeBackYesNo();
    // Finishes once the lent panel is back home (at once when it is not lent).
    Task<> yesNoGivenBack();

    BetMenuPanel& betMenu() { return *betMenu_; }
    MoneyOutPanel& moneyOut() { return *moneyOut_; }
    MoneyDisplayPanel& moneyDisplay() { return *moneyDisplay_; }
    PeripheryPanel& periphery(int index) { return *periphery_.at(static_cast<std::size_t>(index)); }
    StatisticsPanel& statistics() { return *statistics_; }
    LegendPanel& legend() { return *legend_; }
    PursePanel& purse() { return *purse_; }
    ResultsPanel& results() { return *results_; }
    YesNoPanel& yesNo() { return *yesNo_; }
    Button3D& skipLesson() { return *skipLesson_; }
    PictureHolder& smallTableSign() { return *smallTableSign_; }
    FeltSign& feltSign() { return *feltSign_; }
    const TableTitles& titles() const { return titles_; }

public slots:
    void pressEnd();
    void pressReset();
    void answerYesNo(int index);
    void changeNoBetWarning(bool checked);
    void hideResults();
    void turnLegendOff();
    void hideLegend();
    void takeTitleAway();

signals:
    void yesNoAnswerGiven();
    void yesNoCameHome();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectCommands();
    void connectPeripheryLooks();
    void noteSizeEvent();
    void endYesNoLoan();
    void showRules(const TableState& state);
    Task<> resetAfterYes();

    std::optional<MainWindowParts> parts_;

    TableSurface* surface_;
    FeltSign* feltSign_;
    BetMenuPanel* betMenu_;
    MoneyOutPanel* moneyOut_;
    MoneyDisplayPanel* moneyDisplay_;
    std::array<PeripheryPanel*, 2> periphery_{};
    StatisticsPanel* statistics_;
    LegendPanel* legend_;
    PursePanel* purse_;
    PictureHolder* smallTableSign_;
    ResultsPanel* results_;
    YesNoPanel* yesNo_;
    Button3D* skipLesson_;
    TableTitles titles_;

    QPoint dealerHome_;
    YesNoAnswer yesNoAnswer_ = YesNoAnswer::none;
    bool yesNoLent_ = false;
    // The old form saw three size events while it started; Qt sends fewer,
    // so those not yet seen are forgotten once the window is first shown.
    int startUpSizeEventsLeft_ = 3;
    bool closing_ = false;
};

}  // namespace rollwell
