#pragma once

#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

namespace rollwell {

// The room pictures, "*.jpg" in the folder "rooms", and the small table
// signs in "pictures", both beside the program.
class RoomPictures {
public:
    explicit RoomPictures(QString programFolder);

    // The file names of the room pictures, in no particular order.
    std::vector<std::string> roomFileNames() const;
    // Null when the picture cannot be loaded.
    QPixmap background(const std::string& crapsRoom) const;
    QPixmap tableSign(int colourScheme) const;

private:
    QString programFolder_;
};

}  // namespace rollwell
