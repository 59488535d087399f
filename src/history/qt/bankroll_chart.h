#pragma once

#include <QWidget>
#include <vector>

#include "history/running_results.h"

namespace rollwell {

// The chosen seat's running result over the recorded rolls as a line, with
// a red mark on every seven-out and the roll the slider shows picked out.
class BankrollChart : public QWidget {
    Q_OBJECT

public:
    explicit BankrollChart(QWidget* parent);

    void showResults(std::vector<RunningResult> results, int shownRoll);
    const std::vector<RunningResult>& results() const { return results_; }
    int shownRoll() const { return shownRoll_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RunningResult> results_;
    int shownRoll_ = 0;
};

}  // namespace rollwell
