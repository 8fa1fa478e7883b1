#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/platform/avatar/GearOption.h"
#include "game/platform/items/PlatformItemInstance.h"
#include "game/platform/items/ResourceData.h"

namespace Tessal {

class AvatarSaveData;

/// The catalogue of everything that an avatar can look like and wear.
class AvatarAssets : public Definition {
public:
    /// The one catalogue, which is also AssetManager::avatar.
    static const AvatarAssets& Get();

    void Fields(Archive& field) override;
    /// Every default of AvatarSaveData must be there, so that any record can be drawn once it has been read.
    void Check() const override;

    /// What the customizer offers.
    std::vector<const HairOption*> GetHair() const;
    std::vector<const EyesOption*> GetEyes() const;
    std::vector<const EyebrowsOption*> GetEyebrows() const;
    std::vector<const FaceDetailOption*> GetFaceDetails() const;
    std::vector<const FacialHairOption*> GetFacialHair() const;

    /// Null for an unknown id.
    const HeadgearOption* GetHeadgear(int id) const;
    const ArmorOption* GetArmor(int id) const;
    const WeaponOption* GetWeapon(int id) const;
    const OffhandOption* GetOffhand(int id) const;
    const ResourceData* GetResource(int id) const;
    const EpidermisColorOption* GetEpidermisColor(int id) const;
    const HairColorOption* GetHairColor(int id) const;
    const MouthColorOption* GetMouthColor(int id) const;

    /// All gear but the "None" headgear.
    int TotalCosmeticsCount() const;

    /// What the record's figure is made of. An id that names no entry leaves a null in its place.
    SkinOptions GetOptionsFromState(const AvatarSaveData& state, bool includeWeapons) const;

    /// From a text such as "ludo:250", "gold:100" or "armor:3". Throws a FormatError when it names no item.
    PlatformItemInstance GetItemInstanceFromString(std::string_view reward) const;

    Sprite defaultItemSprite;
    const EpidermisOption* epidermisOption = nullptr;
    std::vector<const HairOption*> hairOptions;
    std::vector<const FacialHairOption*> facialHairOptions;
    std::vector<const EyebrowsOption*> eyebrowOptions;
    std::vector<const EyesOption*> eyeOptions;
    std::vector<const FaceOption*> faceOptions;
    std::vector<const FaceDetailOption*> faceDetailOptions;
    std::vector<const MouthOption*> mouthOptions;

    std::vector<EpidermisColorOption> epidermisColors;
    std::vector<HairColorOption> hairColors;
    std::vector<MouthColorOption> mouthColors;

    std::vector<const HeadgearOption*> headgear;
    std::vector<const ArmorOption*> armor;
    std::vector<const WeaponOption*> weapons;
    std::vector<const OffhandOption*> offhands;
    std::vector<const ResourceData*> resources;

    /// The slots of the rig that take each colour and its shade.
    std::vector<std::string> epidermisColorSlots;
    std::vector<std::string> epidermisShadeSlots;
    std::vector<std::string> mouthColorSlots;
    std::vector<std::string> mouthShadeSlots;
    std::vector<std::string> hairColorSlots;
    std::vector<std::string> hairShadeSlots;
    std::vector<std::string> eyebrowColorSlots;
    std::vector<std::string> eyebrowShadeSlots;
    std::vector<std::string> facialHairColorSlots;
    std::vector<std::string> facialHairShadeSlots;
};

}  // namespace Tessal
