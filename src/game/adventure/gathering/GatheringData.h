#pragma once

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"
#include "game/adventure/gathering/GatheringType.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {

class BaseSkinOption;

/// One kind of tree or ore, and the gauge on which it is struck.
class GatheringData : public Definition {
public:
    static constexpr int Stages = 3;
    /// A miss, a good strike and a great one.
    static constexpr int ResultClasses = 3;

    static const GatheringData& Of(GatheringType type);
    static int ResultClass(int bonus) { return bonus == 0 ? 0 : bonus < 3 ? 1 : 2; }

    void Fields(Archive& field) override;
    void Check() const override;

    GatheringType gatheringType{};
    const BaseSkinOption* toolSkin = nullptr;
    Sprite bar;
    Sprite needle;
    Sprite strikeZone;
    /// Whole, worked, and nearly gone.
    std::vector<Sprite> gatheringObject;
    /// How far left of it the hero stops.
    float gatheringOffsetX = 0;
    /// By result class.
    std::vector<Sound> sfxHit;
    float gatheringPosY = 0;
    LootDropList lootTable;
};

}  // namespace Tessal
