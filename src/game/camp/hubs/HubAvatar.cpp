/*
 * Places a player's avatar and nickname at a spot in a hub, and pans the hub's camera. A spot
 * starts at scale 0 and appears when Initialize gives it a state; a tap on it then opens that
 * player's card. The player's own spot also follows changes of cosmetics and nickname, which it
 * reads again from the user record. The camera clamps the positions it sets to the bounds of its
 * CameraData.
 */
#include "game/camp/hubs/HubAvatar.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/device/Device.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/HubAvatarAnimation.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(HubAvatar);
TESSAL_COMPONENT(HubCamera);

namespace {

// A value that is not a string is given as its JSON text, so an id of 42 becomes "42".
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

}  // namespace

HubAvatarState::HubAvatarState(std::string id, std::shared_ptr<AvatarSaveData> avatar, std::string nickname)
    : id(std::move(id)), avatar(std::move(avatar)), nickname(std::move(nickname)) {}

// at() throws when a field is missing, while an avatar that is not an object is replaced by an
// empty one.
HubAvatarState::HubAvatarState(const Json& fields)
    : id(TextOf(fields.at("id"))),
      avatar(std::make_shared<AvatarSaveData>(fields.at("avatar").is_object() ? fields.at("avatar") : Json::object())),
      nickname(TextOf(fields.at("nickname"))) {}

HubAvatarState HubAvatarState::CurPlayersHubState() {
    const UserSaveData& user = *App::save->user;
    return {App::UserId(), user.avatar, user.Nickname()};
}

void HubAvatar::OnCreate() {
    self.SetScale(0);
    tapArea.OnTap(this, &HubAvatar::OnClick);
    Subscribe(CommonEvents::OnCosmeticEquipped, &HubAvatar::RefreshPlayerAvatar);
    // The platform can open over the hub, and its nickname dialog with it.
    Subscribe(PlatformEvents::OnNicknameUpdated, &HubAvatar::RefreshPlayerNickname);
}

void HubAvatar::Initialize(const HubAvatarState& player, const HubAvatarAnimation* animation) {
    state = player;
    avatar->Initialize(state.avatar, state.id == App::UserId());
    avatar->SetAnimation(animation->idleAnimation, {}, true);
    nicknameCanvas.SetLocalPosition(animation->nicknameCanvasPosition);
    // Another player's name is shown as it was typed, never as markup.
    nicknameText.SetPlainText(state.nickname);
    const float facing = targetScale;
    // A scale of -1.2 mirrors the spot as (-1.2, 1.2), so the name is mirrored a second time to
    // read the right way round.
    if (facing < 0) nicknameContainer.SetScale({-1, 1});
    self.SetScale({facing, std::abs(facing)});
}

void HubAvatar::OnClick() {
    PlatformEvents::FireOpenPlayerCardInGame(state.id);
}

void HubAvatar::RefreshPlayerAvatar() {
    // Without an avatar the spot has not been filled yet, and filling it is left to Initialize.
    if (!isPlayerAvatar || !state.avatar) return;
    state.avatar = App::save->user->avatar;
    avatar->Initialize(state.avatar, true);
    avatar->SetAnimation(idleAnimation->idleAnimation, {}, true);
}

void HubAvatar::RefreshPlayerNickname() {
    if (!isPlayerAvatar || state.id != App::UserId()) return;
    state.nickname = App::save->user->Nickname();
    nicknameText.SetPlainText(state.nickname);
}

void HubCamera::OnCreate() {
    Subscribe(cameraPan.OnDrag(), &HubCamera::Pan);
}

void HubCamera::Initialize(const CameraData& data) {
    cameraData = data;
    camera.SetPosition(cameraData.ClampToBoundary(data.startingPosition, camera));
}

void HubCamera::Pan(Vec2 screenDelta) {
    // Design units on the screen to world units: the camera shows twice its size from top to bottom.
    const float unitsPerPoint = 2 * camera.OrthographicSize() / Screen::Size().y;
    // With an orthographic size of 5 and a screen 1000 units high, a drag of (100, 100) moves the
    // camera by (-1, 1).
    const Vec2 target = camera.Position() + Vec2{-screenDelta.x, screenDelta.y} * unitsPerPoint;
    camera.SetPosition(cameraData.ClampToBoundary(target, camera));
}

}  // namespace Tessal
