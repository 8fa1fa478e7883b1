#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

class AnimationData;
class AvatarSaveData;
class BaseSkinOption;
class SkinBuilder;

/// A player's figure, built from an avatar record. The template `Avatar` is one, for the world or the interface.
class Avatar : public Component {
public:
    void Initialize(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar);
    /// As the player's own.
    void InitializeWithoutWeapons(std::shared_ptr<const AvatarSaveData> data);
    /// Builds nothing yet.
    void InitializeCommon(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar);

    /// Worn besides the record's options from the next build on, such as a gathering tool.
    void SetForcedSkins(std::vector<const BaseSkinOption*> skins) { forcedSkins = std::move(skins); }
    void UpdateAvatar(bool includeWeapons);
    /// Rebuilds the player's own figure from the user's record, and leaves anyone else's alone.
    void RefreshAvatar();
    void ColorSkin();
    void ColorHair();

    /// Does nothing for an empty name, nor for a loop that is playing already.
    void SetAnimation(std::string_view animName, Callback onComplete, bool loop);
    void SetIdleAnimation(std::string_view animName);
    /// Plays it once, with its sounds at its hit time and its step there and back.
    void StartActionAnimation(const AnimationData& animation, Callback onComplete);

    void MoveX(float amount, float duration, Ease ease);
    /// To transparent black.
    void FadeOut(float duration);
    void SetScale(float scale) { self.SetScale(scale); }

    const Skeleton skeleton{self};
    std::shared_ptr<const AvatarSaveData> saveData;
    bool playersAvatar = false;

private:
    void OnEnable() override;
    void ColorSlots(const std::vector<std::string>& slots, Color color);

    Link<SkinBuilder> skinBuilder{this, "skinBuilder"};
    std::vector<const BaseSkinOption*> forcedSkins;
    /// The figure's tint when it was initialised, from which a fade starts.
    Color initialTint;
};

}  // namespace Tessal
