#include "game/battle/hand/BaseCardController.h"

#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

namespace {

/// Card slots that fill the bottom HUD's width.
constexpr float SlotsAcrossHud = 4.15f;
constexpr float CardAspect = 0.71875f;
constexpr float MaxHudHeightShare = 0.8f;
constexpr float SelectDuration = 0.25f;
constexpr float FadeDuration = 0.25f;

}  // namespace

void BaseCardController::Initialize(std::shared_ptr<BattleCardState> state, int level) {
    cardState = std::move(state);
    battlerLevel = level;
    SetSize();
}

void BaseCardController::SetSize() {
    const SceneObject hud = Scenes::FindWithTag("BottomHud");
    if (!hud) return;
    const Vec2 hudSize = hud.Size();
    const float width = hudSize.x / SlotsAcrossHud / overlappingRatio;
    const float height = width / CardAspect;
    if (height > MaxHudHeightShare * hudSize.y) {
        self.SetSize({MaxHudHeightShare * hudSize.y * CardAspect, MaxHudHeightShare * hudSize.y});
    } else {
        self.SetSize({width, height});
    }
}

void BaseCardController::SlideToSelectedPosition(bool scaled) {
    const Vec2 screen = Screen::Size();
    Vec2 spot{0.5f * screen.x, (scaled ? 0.45f : 0.35f) * screen.y};
    // The enemy's move is shown where the hand lies, which is empty during its turn: a third of the way up the
    // screen would put it half over the fight on a phone.
    if (!scaled) {
        if (const SceneObject hud = Scenes::FindWithTag("BottomHud")) spot = hud.ScreenRect().Center();
    }
    self.MoveTo(spot, SelectDuration).SetEase(Ease::OutQuad);
    AudioEvents::FirePlaySfx(sfxSelect, 0);
}

void BaseCardController::DestroyCard(float delay) {
    cardCg.FadeTo(0, FadeDuration).SetDelay(delay).OnComplete(this, [this] { Destroy(); });
}

const CardData* BaseCardController::GetCardData() const {
    return cardState ? cardState->cardData : nullptr;
}

}  // namespace Tessal
