/*
 * Plays the training dummy's animations and throws the loot that bursts from it. SpawnLootInWorld
 * starts one timer per piece; when a timer fires it creates a TrainingLoot, places it with
 * Initialize and sends it off with Show. Initialize has to come first, because it sets the zero
 * scale and the starting point from which Show's tweens run. A hit returns to idle by itself,
 * while a break holds until Revive.
 */
#include "game/champions/views/DummyController.h"

#include <algorithm>

#include "base/Random.h"
#include "game/core/events/AudioEvents.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {
namespace {

constexpr float FlightSeconds = 1.5f;
constexpr float PieceInterval = 0.075f;

}  // namespace

TESSAL_COMPONENT(TrainingLoot);
TESSAL_COMPONENT(DummyController);

void TrainingLoot::Initialize(const Sprite& sprite, Vec2 startingPosition) {
    spriteRenderer.SetSprite(sprite);
    self.SetPosition(startingPosition + *startingPosOffset);
    self.SetScale(0);
}

// A variation of 0.2 gives a factor between 0.8 and 1.2 on that axis.
void TrainingLoot::Show(int index) {
    const float delay = 0.015f * static_cast<float>(index);
    const Vec2 spread = distanceVariation;
    const float rx = Random::Range(1 - spread.x, 1 + spread.x);
    const float ry = Random::Range(1 - spread.y, 1 + spread.y);
    self.MoveLocalXTo(baseTarget->x * rx, FlightSeconds).SetEase(Ease::OutQuad).SetDelay(delay);
    self.MoveLocalYTo(baseTarget->y * ry, FlightSeconds).SetEase(Ease::OutQuint).SetDelay(delay);
    self.ScaleTo(endScale, 0.15f).SetDelay(delay);
    self.RotateTo(static_cast<float>(Random::Range(50, 200)), FlightSeconds).SetDelay(delay);
    // The fade fills the second half of the flight: with no delay it starts at 0.75 s and ends at
    // 1.5 s.
    spriteRenderer.FadeTo(0, FlightSeconds / 2).SetDelay(delay + FlightSeconds / 2);
}

void DummyController::GetHit(int strength) {
    const std::vector<std::string>& hits = hitAnimations;
    // Without this return the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (hits.empty()) return;
    // An attack stronger than any hit takes the heaviest one.
    const auto index = static_cast<std::size_t>(std::clamp(strength, 0, static_cast<int>(hits.size()) - 1));
    skeletonAnimation.Play(hits[index], false, Callback(this, &DummyController::Idle));
}

void DummyController::BreakApart() {
    skeletonAnimation.Play(*breakAnimation, false);
    AudioEvents::FirePlaySfx(sfxBreak, breakSoundDelay);
}

void DummyController::Revive() {
    Idle();
    AudioEvents::FirePlaySfx(sfxRevive, 0);
}

void DummyController::Idle() {
    skeletonAnimation.Play("idle", true);
}

void DummyController::SpawnLootInWorld(const LootInstance& loot) {
    if (!loot.HasData()) return;
    // The sprite is copied because the timers run after this call, when `loot` may be gone.
    const Sprite sprite = loot.lootData->sprite;
    for (int i = 0; i < loot.quantity; ++i) {
        // Piece 3 appears after 0.225 s. The timers already stagger the burst, so Show gets index
        // 0.
        DelaySeconds(PieceInterval * static_cast<float>(i), [this, sprite] {
            AudioEvents::FirePlaySfx(sfxLoot, 0);
            const Ref<TrainingLoot> piece = Instantiate<TrainingLoot>(*lootTemplate, lootOrigin);
            piece->Initialize(sprite, skeletonAnimation.Position());
            piece->Show(0);
        });
    }
}

}  // namespace Tessal
