#pragma once

#include "engine/audio/Sound.h"
#include "game/adventure/encounters/Encounter.h"
#include "game/adventure/gathering/GatheringType.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {

class ActionGauge;
class Gatherer;
class GatheringData;

/// One piece of loot that flies out of what was struck.
class GatheringLoot : public Component {
public:
    void Initialize(const Sprite& sprite);
    /// `index` counts the pieces of one strike, which fan out.
    void Show(int index);
};

/// The timing game of a Materials node: five or six strikes at a tree or a vein. It cannot be lost, and the loot is
/// only granted by its closing banner.
class GatheringEncounter : public Encounter {
public:
    using GatheringType = Tessal::GatheringType;

    /// `goalLoot` is drawn on every strike, besides the kind's own table.
    void Initialize(GatheringType gatheringType, const Sprite& background, const LootDropList& goalLoot);

private:
    void OnCreate() override;
    void InitializeGatheringObjects();
    void Strike();
    Routine HitGatheringObject(int numLoot, float delay);
    void SpawnLoot(int number);
    int GetGatheringObjectIndex() const;
    Routine EndEncounter(float delay);
    void ShowLootScreen();

    /// One for each stage, on top of each other.
    Widgets<Image> gatheringObjects{this, "gatheringObjects"};
    PrimaryButton strikeButton{this, "strikeButton"};
    Link<ActionGauge> actionGauge{this, "actionGauge"};
    Link<Gatherer> gatherer{this, "gatherer"};
    Image bgTop{this, "bgTop"};
    SceneObject lootOrigin{this, "lootOrigin"};
    SceneObject menuParent{this, "menuParent"};
    Setting<Sound> bgm{this, "bgm"};
    Setting<Sound> sfxCheer{this, "sfxCheer"};

    const GatheringData* data = nullptr;
    LootDropList customLoot;
    std::vector<LootInstance> accumulatedLoot;
    int numStrikes = 0;
    int curStrike = 0;
    int successfulStrikes = 0;
    int gatheringObjectIndex = 0;
};

}  // namespace Tessal
