/*
 * Fills each gear tab with buttons for the pieces the player may wear, and writes a tapped piece
 * into the edited avatar. The base class runs the sequence: OnStart prepares the grid and calls
 * the subclass's Initialize, which passes pieces to CreateSelection. A tap comes back through
 * OnRadioButtonSelect, which calls the subclass's SetSelection and then asks for the avatar to be
 * redrawn. The group name ties the two halves together, so a subclass must use one name for all
 * its buttons.
 */
#include "game/platform/customizer/GearSections.h"

#include <algorithm>
#include <numeric>

#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/devtools/DebugTool.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/Customizing.h"
#include "game/platform/customizer/DynamicGrid.h"
#include "game/platform/customizer/GearSelection.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(CustomizerHeadgearSection);
TESSAL_COMPONENT(CustomizerArmorSection);
TESSAL_COMPONENT(CustomizerWeaponSection);
TESSAL_COMPONENT(CustomizerOffhandSection);

using Customizing::EditedAvatar;

namespace {

/// Then by name; pieces alike in both keep the catalogue's order.
template <class Gear>
std::vector<const GearOption*> RarestFirst(const std::vector<const Gear*>& catalogue) {
    // Sorts positions instead of pointers, so that the position can settle ties and give every
    // piece a definite place.
    std::vector<std::size_t> order(catalogue.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&](std::size_t i, std::size_t j) {
        const GearOption& a = *catalogue[i];
        const GearOption& b = *catalogue[j];
        // The greater enum value goes first, so the declared order of the rarities decides the
        // order of the buttons.
        if (a.rarity != b.rarity) return a.rarity > b.rarity;
        const int byName = Strings::Compare(a.ItemName(), b.ItemName());
        // Two pieces of equal rarity and name at positions 2 and 5 stay in that order.
        return byName != 0 ? byName < 0 : i < j;
    });
    std::vector<const GearOption*> sorted;
    for (const std::size_t index : order) sorted.push_back(catalogue[index]);
    return sorted;
}

bool MayWear(const GearOption* gear) {
    // The debug switch has no effect outside a debug build, even if it is left on.
    return gear->alwaysAvailable || App::save->inventory->HasItem(gear) ||
           (DebugTool::Instance.unlockAllGear && App::IsDebugBuild());
}

// The field is a reference into the avatar record, so the record has the new id before the event
// goes out.
void Wear(int& field, int id) {
    field = id;
    CommonEvents::FireCosmeticEquipped();
}

}  // namespace

void CustomizerGearBaseSection::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &CustomizerGearBaseSection::OnRadioButtonSelect);
}

void CustomizerGearBaseSection::OnStart() {
    // The grid waits a frame before it sets its columns, so the buttons made next are already in
    // it by then.
    grid->Initialize();
    Initialize();
}

void CustomizerGearBaseSection::CreateSelection(const GearOption* gear, std::string_view group, int equippedId) {
    if (!MayWear(gear)) return;
    // Set only once a piece has passed the check, and before its button exists. A section without
    // wearable pieces keeps an empty group and so wears nothing.
    groupId = group;
    Instantiate<GearSelection>(grid->grid)->Initialize(gear, group, equippedId, true);
}

void CustomizerGearBaseSection::OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent) {
    // The worn piece is selected silently when its button is made; that must neither play a sound
    // nor equip it again.
    if (silent) return;
    // Played before the group is checked, so a tap on a radio button of another group, such as a
    // tab, sounds as well.
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    if (groupId.empty() || *button->groupId != groupId) return;
    SetSelection(Customizing::OptionId(*button));
    // Comes after SetSelection, so that whoever redraws the avatar reads the new id.
    PlatformEvents::FireRefreshAvatar();
}

void CustomizerHeadgearSection::Initialize() {
    const auto& headgear = AvatarAssets::Get().headgear;
    // Headgear is added in two passes: the pieces open to everyone lead in catalogue order, then
    // the others follow with the rarest first. The opposite tests on alwaysAvailable keep a piece
    // from being added twice.
    for (const GearOption* gear : headgear) {
        if (gear->alwaysAvailable) CreateSelection(gear, "headgear", EditedAvatar()->headgearId);
    }
    for (const GearOption* gear : RarestFirst(headgear)) {
        if (!gear->alwaysAvailable) CreateSelection(gear, "headgear", EditedAvatar()->headgearId);
    }
}

void CustomizerHeadgearSection::SetSelection(int id) {
    Wear(EditedAvatar()->headgearId, id);
}

void CustomizerArmorSection::Initialize() {
    // One pass is enough here: pieces that are always available take their place by rarity among
    // the rest, unlike headgear.
    for (const GearOption* gear : RarestFirst(AvatarAssets::Get().armor)) {
        CreateSelection(gear, "armor", EditedAvatar()->armorId);
    }
}

void CustomizerArmorSection::SetSelection(int id) {
    Wear(EditedAvatar()->armorId, id);
}

void CustomizerWeaponSection::Initialize() {
    for (const GearOption* gear : RarestFirst(AvatarAssets::Get().weapons)) {
        CreateSelection(gear, "weapons", EditedAvatar()->weaponId);
    }
}

void CustomizerWeaponSection::SetSelection(int id) {
    Wear(EditedAvatar()->weaponId, id);
}

void CustomizerOffhandSection::Initialize() {
    // The current id only decides which button starts out selected; SetSelection changes it later.
    for (const GearOption* gear : RarestFirst(AvatarAssets::Get().offhands)) {
        CreateSelection(gear, "offhands", EditedAvatar()->offhandId);
    }
}

void CustomizerOffhandSection::SetSelection(int id) {
    Wear(EditedAvatar()->offhandId, id);
}

}  // namespace Tessal
