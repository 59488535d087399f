#pragma once

#include <QSize>
#include <array>

#include "kit/qt/widgets/panel_3d.h"

class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSlider;

namespace rollwell {

class Button3D;
class PictureHolder;
class TextLabel;

// The "Game Options" panel `ssp_gameOptions`: the player's switches, the
// dice colour, the table and its game odds, the sound, the rooms, the
// lessons, "Help" and "About", and Escape while it shows. It only holds the controls and the
// key; the game decides what they do.
class OptionsPanel : public Panel3D {
    Q_OBJECT

public:
    // Below the bet menu it reaches the table's bottom edge.
    static constexpr QSize size{286, 519};
    static constexpr int lessonCount = 5;
    static constexpr int dicePreviewCount = 4;

    explicit OptionsPanel(QWidget* parent);

    Button3D& closeButton() { return *close_; }
    QAction& closeKey() { return *closeKey_; }
    Button3D& help() { return *help_; }
    Button3D& about() { return *about_; }

    QRadioButton& diceColour(int index) { return *diceColours_.at(static_cast<std::size_t>(index)); }
    PictureHolder& dicePreview(int index) { return *dicePreviews_.at(static_cast<std::size_t>(index)); }

    QCheckBox& betWarning() { return *betWarning_; }
    QCheckBox& dealerResults() { return *dealerResults_; }
    QCheckBox& betActionLegend() { return *legend_; }
    QCheckBox& comments() { return *comments_; }
    QCheckBox& thoughts() { return *thoughts_; }
    QCheckBox& moneyManagerOff() { return *moneyManagerOff_; }
    QCheckBox& keepResolution() { return *keepResolution_; }
    QCheckBox& quickRolls() { return *quickRolls_; }

    Button3D& gameLessons() { return *gameLessons_; }
    Panel3D& lessonChooser() { return *lessonChooser_; }
    QRadioButton& lesson(int index) { return *lessons_.at(static_cast<std::size_t>(index)); }
    Button3D& hideLessons() { return *hideLessons_; }
    // The lesson buttons cleared, so the same lesson can be chosen again.
    void clearLessonChoice();

    // "Rollwell table", then "Casino table": the table kinds in order.
    QComboBox& table() { return *table_; }
    QComboBox& gameOdds() { return *gameOdds_; }
    TextLabel& gameOddsShown() { return *gameOddsShown_; }
    QComboBox& betUnits() { return *betUnits_; }

    QSlider& volume() { return *volume_; }
    QCheckBox& backgroundSounds() { return *backgroundSounds_; }
    QRadioButton& backgroundIntensity(int index) { return *intensities_.at(static_cast<std::size_t>(index)); }

    QComboBox& roomNames() { return *roomNames_; }
    QComboBox& roomFiles() { return *roomFiles_; }

private:
    void addDiceChoice();
    void addMiscOptions();
    void addLessonChooser(QWidget* misc);
    void addGameOdds();
    void addSound();
    void addRooms();

    Button3D* close_;
    QAction* closeKey_;
    Button3D* help_;
    Button3D* about_;
    std::array<QRadioButton*, 2> diceColours_{};
    std::array<PictureHolder*, dicePreviewCount> dicePreviews_{};
    QCheckBox* betWarning_ = nullptr;
    QCheckBox* dealerResults_ = nullptr;
    QCheckBox* legend_ = nullptr;
    QCheckBox* comments_ = nullptr;
    QCheckBox* thoughts_ = nullptr;
    QCheckBox* moneyManagerOff_ = nullptr;
    QCheckBox* keepResolution_ = nullptr;
    QCheckBox* quickRolls_ = nullptr;
    Button3D* gameLessons_ = nullptr;
    Panel3D* lessonChooser_ = nullptr;
    std::array<QRadioButton*, lessonCount> lessons_{};
    Button3D* hideLessons_ = nullptr;
    QComboBox* table_ = nullptr;
    QComboBox* gameOdds_ = nullptr;
    TextLabel* gameOddsShown_ = nullptr;
    QComboBox* betUnits_ = nullptr;
    QSlider* volume_ = nullptr;
    QCheckBox* backgroundSounds_ = nullptr;
    std::array<QRadioButton*, 2> intensities_{};
    QComboBox* roomNames_ = nullptr;
    QComboBox* roomFiles_ = nullptr;
};

}  // namespace rollwell
