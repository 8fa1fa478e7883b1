#pragma once

#include <vector>

#include "engine/View.h"

namespace Tessal {

class BaseItemData;

/// Reads "EPIC", or with the kind of gear "EPIC SHIELD", in the rarity's colour.
class RarityBadge : public Component {
public:
    void Initialize(const BaseItemData* item, bool includeGearType);

private:
    Image bgImage{this, "bgImage"};
    Text text{this, "bgImage.label"};
    Setting<std::vector<Color>> rarityColors{this, "rarityColors"};
};

}  // namespace Tessal
