/*
 * Pops loot icons out of the spawner's position and removes them again without further calls. The
 * spawner creates an icon for each item, spreads the landing points in a row and plays one sound
 * for the whole batch. Each icon then grows, flies, fades and destroys itself on timers that all
 * start in Spawn.
 */
#include "game/battle/runners/LootSpawner.h"

#include "game/core/events/AudioEvents.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

TESSAL_COMPONENT(LootController);
TESSAL_COMPONENT(LootSpawner);

namespace {

constexpr float LandingDrop = 0.2f;
constexpr float GrowDuration = 0.15f;
constexpr float FlyDuration = 0.5f;
constexpr float FadeDelay = 1.75f;
constexpr float FadeDuration = 0.5f;
constexpr float FadeRise = 0.5f;

}  // namespace

void LootController::Initialize(const LootInstance& lootInstance) {
    // An item without data keeps the template's picture.
    if (lootInstance.lootData) lootIcon.SetSprite(lootInstance.lootData->sprite);
    self.SetSize({1, 1});
}

void LootController::Spawn(Vec2 spawn, Vec2 landingPosition) {
    self.SetPosition(spawn);
    self.SetScale(0);
    self.ScaleTo(1, GrowDuration).SetEase(Ease::OutQuint);
    self.MoveTo(landingPosition, FlyDuration).SetEase(Ease::OutQuint);
    const float restingY = self.LocalPosition().y;
    lootIcon.FadeTo(0, FadeDuration).SetDelay(FadeDelay);
    DelaySeconds(FadeDelay,
                 [this, restingY] { self.MoveLocalYTo(restingY + FadeRise, FadeDuration).SetEase(Ease::OutQuint); });
    // The icon goes when the fade ends, at 1.75 + 0.5 = 2.25 seconds.
    Destroy(FadeDelay + FadeDuration);
}

void LootSpawner::SpawnLootInWorld(const std::vector<LootInstance>& loot) {
    const int count = static_cast<int>(loot.size());
    // Centers small batches: one item lands at 0, two at -0.5 and 0.5, three at -1, 0 and 1.
    const float offset = count == 1 ? 0 : count == 2 ? 0.5f : 1;
    const Vec2 origin = self.Position();
    for (int i = 0; i < count; ++i) {
        const Ref<LootController> icon = Instantiate<LootController>(*lootTemplate, itemContainer);
        icon->Initialize(loot[i]);
        icon->Spawn(origin, {origin.x + static_cast<float>(i) - offset, origin.y - LandingDrop});
    }
    if (count > 0) AudioEvents::FirePlaySfx(sfxLoot, 0);
}

}  // namespace Tessal
