#pragma once

#include <array>

#include "engine/bet_family.h"

class QWidget;

namespace rollwell {

class RowPanel;

// The ten category panels of the bet menu, hidden until a row opens one.
struct CategoryPanels {
    RowPanel* passCome = nullptr;
    RowPanel* rightOdds = nullptr;
    RowPanel* place = nullptr;
    RowPanel* buy = nullptr;
    RowPanel* proposition = nullptr;
    RowPanel* bigSixEight = nullptr;
    RowPanel* field = nullptr;
    RowPanel* dontPassCome = nullptr;
    RowPanel* layOdds = nullptr;
    RowPanel* lay = nullptr;

    // The panel of a bet family (1..10); null for another number.
    RowPanel* ofFamily(Family family) const;
    std::array<RowPanel*, 10> all() const;
};

CategoryPanels buildCategoryPanels(QWidget* window);

}  // namespace rollwell
