/*
 * Derives the hero's level and progress from the experience alone, so no stored level can disagree
 * with it. Initialize must link the hero's data before MaxHealth is called, since that pointer is
 * not stored. Changes to experience or weapon are saved at once.
 */
#include "game/state/hero/HeroState.h"

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

void HeroState::Fields(Archive& field) {
    field("id", id);
    field("exp", exp);
    field("equippedWeaponId", equippedWeaponId);
}

void HeroState::Initialize(const HeroData* heroData) {
    data = heroData;
    id = heroData->id;
}

int HeroState::Level() const {
    // With 4 experience, level 1 (1) and level 2 (4) are complete but level 3 (9) is not, so the
    // result is 3. With none it is 1, and it stops at maxLevel.
    int level = 1;
    while (level < maxLevel && BattlerData::GetTotalExpToLevel(level) <= exp) ++level;
    return level;
}

int HeroState::MaxHealth() const {
    return data->GetHealth(Level());
}

void HeroState::AddExp(int addedExp) {
    if (AtLevelCap()) return;
    exp += addedExp;
    const UserSaveData& user = *App::save->user;
    // The experience is added first, since Level() reads it here. The validated flag keeps later
    // gains from validating the referral again.
    if (!user.referrerId.empty() && !user.referralValidated && Level() >= ReferralSaveData::ValidatedReferralLevel) {
        App::save->referrals->SetReferralValidated();
    }
    App::save->SaveGame();
}

void HeroState::SetExp(int newExp) {
    exp = newExp;
    App::save->SaveGame();
}

int HeroState::GetExpIntoCurLevel() const {
    return exp - BattlerData::GetTotalExpToReachLevel(Level());
}

int HeroState::GetExpNeededToLevel() const {
    return BattlerData::GetTotalExpToLevel(Level()) - exp;
}

float HeroState::GetPercentLeveled() const {
    // With 6 experience at level 3, which runs from 4 to 9, this is 2 / 5 = 0.4.
    return static_cast<float>(GetExpIntoCurLevel()) / static_cast<float>(GetTotalRelativeExpRequiredToLevel());
}

int HeroState::GetTotalRelativeExpRequiredToLevel() const {
    return BattlerData::GetRelativeExpToLevel(Level());
}

void HeroState::EquipWeapon(int weaponId) {
    equippedWeaponId = weaponId;
    App::save->SaveGame();
}

bool HeroState::CanCraftCosmetic() const {
    // GetHeroRecipes can yield null entries, hence the check.
    return Any(App::CurCardAdventure()->inventory->GetHeroRecipes(),
               [](const RecipeLootData* recipe) { return recipe && !recipe->IsCrafted() && recipe->HasMaterials(); });
}

}  // namespace Tessal
