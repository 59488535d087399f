#pragma once

#include <QString>
#include <set>
#include <string>

class QWidget;

namespace rollwell {

// Warnings about the player's files, titled "1 Rollwell Game". Each opens
// without holding the game up, and a text already told in this run is not
// told again.
class FileProblemNotices {
public:
    explicit FileProblemNotices(QWidget& parent) : parent_(parent) {}

    void tell(const std::string& text);
    // The texts told so far.
    const std::set<std::string>& told() const { return told_; }

private:
    QWidget& parent_;
    std::set<std::string> told_;
};

}  // namespace rollwell
