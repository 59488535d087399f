#pragma once

#include <string>

namespace rollwell {

class RoomPictures;
class RoomSurface;
class SoundService;

// Shows the room `crapsRoom` on the window: the panels take its scheme's
// colours, the window its picture and the small table sign its scheme's
// sign, centred. The bare name ".jpg" is refused with the error sound. A
// picture that cannot be loaded leaves the window's one as it was.
void applyRoom(const std::string& crapsRoom, const RoomPictures& pictures, RoomSurface& surface, SoundService& sound);

}  // namespace rollwell
