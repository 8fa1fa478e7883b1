/*
 * Script commands that open the avatar customizer, hand out gear and check or change how avatars
 * look. The two checks look at different ends: expect-avatar compares the record of the edited
 * avatar, while expect-slot asks a drawn figure's skeleton what it shows in a slot. Used together
 * they tell a wrong record from a wrong picture.
 */
#include <nlohmann/json.hpp>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Random.h"
#include "game/core/App.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/AvatarCustomizer.h"
#include "game/platform/customizer/Customizing.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal::Drive {
namespace {

void Customize(Session& session, const Arguments& args) {
    session.Start();
    const bool gear = args.Choice(0, {"appearance", "gear"}) == 1;
    // A customizer that is already in the scene is used again, so switching pages does not stack a
    // second one on top.
    Ref<AvatarCustomizer> customizer = Scenes::FindComponent<AvatarCustomizer>();
    if (!customizer) customizer = Instantiate<AvatarCustomizer>(App::OverlayParent());
    customizer->StartCustomization(gear ? CustomizerSection::Gear : CustomizerSection::Base);
    session.RunSeconds(0.3);
}

void GiveGear(Session& session, const Arguments& args) {
    session.Start();
    // App::save->inventory is dereferenced below, so a session must be active first.
    if (!App::IsSessionActive()) Fail("Nobody is signed in");
    for (const std::string& item : args) {
        App::save->inventory->TryAddItemFromClient(AvatarAssets::Get().GetItemInstanceFromString(item).data, true);
    }
}

void ExpectAvatar(Session& session, const Arguments& args) {
    session.Start();
    // The field must exist in the record, as at throws for an unknown one. Values are compared as
    // integers.
    const Json state = Customizing::EditedAvatar()->GetSaveState();
    if (state.at(args[0]) != args.Integer(1)) Fail("The avatar is {}", DumpJson(state));
}

void ExpectSlot(Session& session, const Arguments& args) {
    session.Start();
    const bool wanted = args.Choice(2, {"empty", "filled"}) == 1;
    const std::string part = Sight::Object(args[0]).As<Skeleton>().SlotPart(args[1]);
    // With "filled" wanted is true, so an empty part gives true == true and fails; with "empty"
    // wanted is false, and a part that has a name fails.
    if (part.empty() == wanted) Fail("The slot shows \"{}\"", part);
}

void RandomAvatars(Session& session, const Arguments& args) {
    session.Start();
    const bool geared = args.Choice(1, {"plain", "geared"}) == 1;
    const AvatarAssets& assets = AvatarAssets::Get();
    for (const Ref<Avatar>& avatar : Sight::Object(args[0]).GetComponentsInChildren<Avatar>()) {
        // Each avatar gets a record of its own, so the looks differ within one item.
        const auto look = std::make_shared<AvatarSaveData>();
        look->RandomizeAesthetic();
        if (geared) {
            // Gear is set after RandomizeAesthetic, so the picks stand whatever that call does to
            // these fields. Each list must hold at least one item, since the pick is dereferenced.
            look->headgearId = Random::Pick(assets.headgear)->id;
            look->armorId = Random::Pick(assets.armor)->id;
            look->weaponId = Random::Pick(assets.weapons)->id;
            look->offhandId = Random::Pick(assets.offhands)->id;
        }
        avatar->Initialize(look, false);
    }
    session.RunFrames();
}

const Command commands[] = {
    {"customize PAGE", "Opens the avatar customizer at its appearance or gear page", Customize},
    {"give-gear ITEM...", "Adds gear such as headgear:4 to the player's inventory, as crafting or finding it does",
     GiveGear},
    {"expect-avatar FIELD VALUE", "Checks the player's avatar record", ExpectAvatar},
    {"expect-slot FIGURE SLOT STATE", "Checks that a figure's slot is empty or filled", ExpectSlot},
    {"random-avatars ID LOOK", "Gives every avatar in that item a random look, plain or geared", RandomAvatars},
};

}  // namespace
}  // namespace Tessal::Drive
