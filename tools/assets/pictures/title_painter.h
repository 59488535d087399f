#pragma once

#include <QImage>

namespace rollwell::art {

// The small sign standing on the table, in the colours of a scheme (0 green,
// 1 purple, 2 brown), like the table limit sign in a casino.
QImage paintTableSign(int scheme);

// The large title picture of the opening, shown over dark green.
QImage paintLargeTitle();

// The opening screen picture, 1024 by 768.
QImage paintSplash();

}  // namespace rollwell::art
