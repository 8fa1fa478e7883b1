/*
 * Dresses a skeleton from an avatar record and plays its animations, steps and fades. The
 * initialisers store the record through InitializeCommon and then build with UpdateAvatar, which
 * turns ids into skin options through AvatarAssets, hands them to the skin builder and then tints
 * the slots. The player's own figure also rebuilds itself from the user's record on a refresh
 * event. The record must be set before any build or tint, since the colour methods read it.
 */
#include "game/platform/avatar/Avatar.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/battle/cards/AnimationData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/SkinBuilder.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(Avatar);

namespace {

constexpr std::array EarSlots{"ear-L-shader", "ear-L-colour", "ear-R-shader", "ear-R-colour"};

// Turns a failed lookup into an exception, so that a bad colour id is reported by cause and no
// null is dereferenced.
template <class Option>
const Option& Known(const Option* color) {
    if (!color) throw std::invalid_argument("The avatar names a colour that the catalogue lacks");
    return *color;
}

}  // namespace

void Avatar::OnEnable() {
    Subscribe(PlatformEvents::OnRefreshAvatar, &Avatar::RefreshAvatar);
}

void Avatar::Initialize(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar) {
    InitializeCommon(std::move(data), isPlayersAvatar);
    UpdateAvatar(true);
}

void Avatar::InitializeWithoutWeapons(std::shared_ptr<const AvatarSaveData> data) {
    InitializeCommon(std::move(data), true);
    UpdateAvatar(false);
}

void Avatar::InitializeCommon(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar) {
    saveData = std::move(data);
    playersAvatar = isPlayersAvatar;
    // Full alpha whatever the figure has now, so that FadeOut starts opaque.
    initialTint = skeleton.GetColor().WithAlpha(1);
}

void Avatar::UpdateAvatar(bool includeWeapons) {
    if (!saveData) throw std::logic_error("An avatar needs a record before it can be built");
    const AvatarAssets& assets = AvatarAssets::Get();
    SkinOptions options = assets.GetOptionsFromState(*saveData, includeWeapons);
    // forcedSkins stay set from build to build, so a refresh keeps them; only another
    // SetForcedSkins changes them.
    Append(options, forcedSkins);
    skinBuilder->AddSkinsByName(skeleton, options);
    ColorSkin();
    ColorHair();
    if (assets.GetHeadgear(saveData->headgearId)->hideEars) {
        for (const char* slot : EarSlots) skeleton.HideSlot(slot);
    }
}

void Avatar::RefreshAvatar() {
    if (!playersAvatar) return;
    // The figure may still hold the record it was initialised with, so the user's current one is
    // fetched before the rebuild.
    saveData = App::save->user->avatar;
    UpdateAvatar(true);
}

void Avatar::ColorSkin() {
    const AvatarAssets& assets = AvatarAssets::Get();
    const EpidermisColorOption& skin = Known(assets.GetEpidermisColor(saveData->epidermisColorId));
    ColorSlots(assets.epidermisColorSlots, skin.primaryColor);
    ColorSlots(assets.epidermisShadeSlots, skin.shaderColor);

    const MouthColorOption& lips = Known(assets.GetMouthColor(saveData->mouthColorId));
    ColorSlots(assets.mouthColorSlots, lips.primaryColor);
    ColorSlots(assets.mouthShadeSlots, lips.shaderColor);

    // The markings take their colour from the skin's option, so they change along with the skin
    // colour.
    skinBuilder->ColorSlot(skeleton, "face-markings", skin.faceDetailColor);
}

void Avatar::ColorHair() {
    const AvatarAssets& assets = AvatarAssets::Get();
    const HairColorOption& hair = Known(assets.GetHairColor(saveData->hairColorId));
    ColorSlots(assets.hairColorSlots, hair.primaryColor);
    ColorSlots(assets.hairShadeSlots, hair.shaderColor);
    ColorSlots(assets.eyebrowColorSlots, hair.primaryColor);
    // Eyebrows are shaded with mannequinShader, so a change to a hair colour's shaderColor does
    // not reach them.
    ColorSlots(assets.eyebrowShadeSlots, hair.mannequinShader);
    ColorSlots(assets.facialHairColorSlots, hair.primaryColor);
    ColorSlots(assets.facialHairShadeSlots, hair.shaderColor);
}

void Avatar::ColorSlots(const std::vector<std::string>& slots, Color color) {
    for (const std::string& slot : slots) skinBuilder->ColorSlot(skeleton, slot, color);
}

void Avatar::SetAnimation(std::string_view animName, Callback onComplete, bool loop) {
    // An early return drops onComplete uncalled. A one-shot with the name that is already playing
    // still goes through to Play.
    if (animName.empty() || (loop && skeleton.CurrentAnimation() == animName)) return;
    skeleton.Play(animName, loop, std::move(onComplete));
}

void Avatar::SetIdleAnimation(std::string_view animName) {
    skeleton.Play(animName, true);
}

void Avatar::StartActionAnimation(const AnimationData& animation, Callback onComplete) {
    SetAnimation(animation.animName, std::move(onComplete), false);
    for (const AnimationSfx& sound : animation.sfx) AudioEvents::FirePlaySfx(sound.sfx, animation.hitTime);

    const float step = animation.animMovement.x;
    if (step == 0) return;
    // With a step of 40 from x 300 the figure goes to 340 in half a second, and at totalTime it
    // takes the 40 off again. Each move measures from the position at its own start, so the two
    // cancel when totalTime is at least 0.5 and nothing else moves the figure in between.
    MoveX(step, 0.5f, Ease::OutQuint);
    DelaySeconds(animation.totalTime, [this, step] { MoveX(-step, 0.2f, Ease::OutQuad); });
}

void Avatar::MoveX(float amount, float duration, Ease ease) {
    Log::Debug("Avatar move: {}", amount);
    self.MoveLocalXTo(self.LocalPosition().x + amount, duration).SetEase(ease);
}

void Avatar::FadeOut(float duration) {
    skeleton.SetColor(initialTint);
    skeleton.ColorTo({0, 0, 0, 0}, duration);
}

}  // namespace Tessal
