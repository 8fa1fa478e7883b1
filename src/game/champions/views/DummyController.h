#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

struct LootInstance;
struct Sprite;

/// A coin that bursts from the dummy, and stays where it lands, faded, until its parent goes.
class TrainingLoot : public Component {
public:
    void Initialize(const Sprite& sprite, Vec2 startingPosition);
    /// Pieces of one burst may be staggered by their index.
    void Show(int index);

private:
    Image spriteRenderer{this, "spriteRenderer"};
    Setting<float> endScale{this, "endScale", 40.f};
    Setting<Vec2> baseTarget{this, "baseTarget"};
    /// A share of the target, either way, on each axis.
    Setting<Vec2> distanceVariation{this, "distanceVariation"};
    Setting<Vec2> startingPosOffset{this, "startingPosOffset"};
};

/// The training dummy, which takes the strikes and breaks apart at the end of a round.
class DummyController : public Component {
public:
    /// `strength` is that of the attack, and indexes the hit animations.
    void GetHit(int strength);
    /// It stays in pieces until it revives.
    void BreakApart();
    void Revive();
    void SpawnLootInWorld(const LootInstance& loot);

private:
    void Idle();

    Skeleton skeletonAnimation{this, "skeletonAnimation"};
    Setting<std::vector<std::string>> hitAnimations{this, "hitAnimations"};
    Setting<std::string> breakAnimation{this, "breakAnimation"};
    Setting<std::string> lootTemplate{this, "lootTemplate"};
    Setting<Sound> sfxLoot{this, "sfxLoot"};
    Setting<Sound> sfxBreak{this, "sfxBreak"};
    Setting<Sound> sfxRevive{this, "sfxRevive"};
    SceneObject lootOrigin{this, "lootOrigin"};
    Setting<float> breakSoundDelay{this, "breakSoundDelay", 0.f};
};

}  // namespace Tessal
