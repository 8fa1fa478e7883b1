#pragma once

namespace Tessal {

class Archive;
class HeroData;

/// The hero's experience, from which the level follows: level L is complete at L × L.
class HeroState {
public:
    void Fields(Archive& field);
    void Initialize(const HeroData* data);

    int Level() const;
    bool AtLevelCap() const { return Level() == curLevelCap; }
    int MaxHealth() const;

    /// Does nothing at the level cap. It validates the player's referral on reaching the level for that.
    void AddExp(int addedExp);
    void SetExp(int exp);
    int GetExpIntoCurLevel() const;
    int GetExpNeededToLevel() const;
    /// From 0 to 1.
    float GetPercentLeveled() const;
    /// The experience that the current level spans.
    int GetTotalRelativeExpRequiredToLevel() const;

    void EquipWeapon(int id);
    bool WeaponIsEquipped(int weaponId) const { return weaponId == equippedWeaponId; }

    /// Whether some known recipe is not crafted yet and has its materials.
    bool CanCraftCosmetic() const;

    int id = 0;
    int exp = 0;
    int equippedWeaponId = 0;

    // Not stored.
    int maxLevel = 100;
    int curLevelCap = 100;
    const HeroData* data = nullptr;
};

}  // namespace Tessal
