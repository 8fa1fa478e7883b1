#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tessal {

class GearOption;

/// One player's look, as ids of the AvatarAssets catalogue. The player's own is UserSaveData::avatar, which the
/// customizer edits in place.
class AvatarSaveData {
public:
    AvatarSaveData() = default;
    explicit AvatarSaveData(const Json& state) { Initialize(state); }

    /// Whatever is missing, malformed or unknown takes its default, so the record can always be drawn.
    void Initialize(const Json& state);
    /// The number, or numeric text, under `key` if it is one of `validIds`.
    static int GetAvatarPropertyId(const Json& state, std::string_view key, int defaultId,
                                   const std::vector<int>& validIds);
    Json GetSaveState() const;
    /// For a record that was filled in some other way.
    void SanitizeData();

    /// Such a lip colour follows the skin colour in the customizer.
    bool HasSkinBasedMouthColor() const { return mouthColorId < 5; }
    /// Leaves the face, the gear and the background, and saves nothing.
    void RandomizeAesthetic();

    /// These three queue a save of the user's record.
    void SaveAvatarChanges();
    void EquipCosmetic(const GearOption* gear);
    void SetBackgroundId(int id);

    void TrackAvatarSelections() const;

    int epidermisColorId = 5;
    int hairColorId = 3;
    int mouthColorId = 2;
    int eyesId = 1;
    int faceId = 0;
    int faceDetailId = 999;
    int hairId = 0;
    int facialHairId = 999;
    int eyebrowsId = 0;
    int mouthId = 0;
    int armorId = 1;
    int weaponId = 0;
    int offhandId = 0;
    int headgearId = 999;
    /// The region node whose first battle background the diorama shows.
    int backgroundId = 0;
    /// How often the customizer was closed with changes.
    int numCustomizations = 0;
};

}  // namespace Tessal
