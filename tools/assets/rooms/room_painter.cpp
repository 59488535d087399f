/*
 * Builds one room image in layers. The wall and floor go straight into the image, then the lights
 * and the table through one scoped painter, and the cloth grain comes last.
 */
#include "rooms/room_painter.h"

#include <QPainter>

#include "rooms/floors.h"
#include "rooms/lights.h"
#include "rooms/room_geometry.h"
#include "rooms/table_body.h"
#include "rooms/walls.h"

namespace rollwell::art {

QImage paintRoom(const RoomStyle& style) {
    QImage image(roomWidth, roomHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    paintWall(image, style);
    paintFloor(image, style);
    {
        QPainter p(&image);
        paintLights(p, style);
        paintTable(p, style);
    }
    addClothGrain(image);
    return image;
}

}  // namespace rollwell::art
