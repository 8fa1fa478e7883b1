/*
 * Places a hero with a tool past the left of the screen, runs it in to its stop, plays a delayed
 * swing for a strike and finally runs it off to the right. Initialize has to come first, since it
 * fills the hero data, the stop and the screen width that the other methods read. Running and
 * standing are both set as the avatar's idle animation, and a swing hands back to standing when it
 * ends.
 */
#include "game/adventure/gathering/Gatherer.h"

#include "engine/device/Device.h"
#include "engine/world/Camera.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/core/App.h"
#include "game/platform/avatar/Avatar.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(Gatherer);

void Gatherer::Initialize(GatheringType type, const BaseSkinOption* toolSkin, float stopX, float runDuration,
                          float runDelay) {
    gatheringType = type;
    targetX = stopX;
    hero = App::CurCardAdventure()->hero->data;
    avatar->SetForcedSkins({toolSkin});
    avatar->InitializeWithoutWeapons(App::save->user->avatar);

    screenWidthInWorldPoint = Camera::Main().ScreenToWorld(Screen::Size()).x;
    self.SetPosition(self.Position() - Vec2{1.15f * screenWidthInWorldPoint, 0});
    StartRoutine(RunIn(runDuration, runDelay));
}

Routine Gatherer::RunIn(float duration, float delay) {
    SetRunAnimation();
    // The run animation is already on while the delay passes, so the hero is in stride when it
    // starts to move.
    co_await self.MoveLocalXTo(targetX, duration).SetEase(Ease::Linear).SetDelay(delay);
    SetIdleAnimation();
}

void Gatherer::RunOut() {
    SetRunAnimation();
    self.MoveLocalXTo(targetX + 2 * screenWidthInWorldPoint, App::IsTablet() ? 1.75f : 1.25f).SetEase(Ease::Linear);
}

// Kinds that are not listed here get the ore swings, so a new kind of tree has to be added.
bool Gatherer::IsGatheringWood() const {
    using enum GatheringType;
    return gatheringType == Tree || gatheringType == DarkTree || gatheringType == DreamlightTree;
}

const HitAnimation& Gatherer::GetStrikeAnimation(int bonus) const {
    return (IsGatheringWood() ? hero->animsGatheringWood : hero->animsGatheringOre)
        .at(GatheringData::ResultClass(bonus));
}

void Gatherer::StartStrike(const std::string& animName, float delay) {
    // The name is copied into the callback, which runs after the delay, when the caller's string
    // may be gone.
    DelaySeconds(delay,
                 [this, animName] { avatar->SetAnimation(animName, {this, &Gatherer::SetIdleAnimation}, false); });
}

void Gatherer::SetIdleAnimation() {
    avatar->SetIdleAnimation(hero->animIdleGather);
}

void Gatherer::SetRunAnimation() {
    avatar->SetIdleAnimation(hero->animRunGather);
}

}  // namespace Tessal
