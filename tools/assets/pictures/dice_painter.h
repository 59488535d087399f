#pragma once

#include <QColor>
#include <QImage>

namespace rollwell::art {

enum class DiceColour { blue, red };

// A die showing a face, seen from above, on a transparent ground.
QImage paintDieFace(int size, int face, DiceColour colour);

// A die caught tumbling: turned and showing a sliver of a side face.
QImage paintRollingDie(int size, int face, DiceColour colour);

}  // namespace rollwell::art
