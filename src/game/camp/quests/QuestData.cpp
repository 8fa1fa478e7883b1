/*
 * Reads quest definitions, checks them and tells whether a quest can be turned in. Its
 * requirements are flags, most with a parameter of their own; Fields loads them and ReadyToTurnIn
 * acts on the first one it finds set. MaxProgress gives the target count, which Check validates
 * and the counted kinds are measured against. The player's progress is not kept here but looked up
 * in the story state and the save at each call.
 */
#include "game/camp/quests/QuestData.h"

#include <fmt/core.h>

#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_DEFINITION(QuestData);

namespace {

// Throws on empty text and names the quest: with game id 3 and quest 12, a missing title gives "No
// title for quest tag: V3:Q12".
std::string Written(const std::string& text, std::string_view what, int questId) {
    if (!text.empty()) return text;
    throw std::logic_error(
        fmt::format("No {} for quest tag: V{}:Q{}", what, App::assets->StoryData()->GameId(), questId));
}

}  // namespace

void EnemyQuantity::Fields(Archive& field) {
    field.Required("enemy", enemy);
    field.Required("quantity", quantity);
}

void RouteEnemyQuantity::Fields(Archive& field) {
    field.Required("route", route);
    field.Required("quantity", quantity);
}

void QuestRequirements::Fields(Archive& field) {
    // A kind's first parameter is required once its flag is set.
    const auto kind = [&field](std::string_view flagKey, bool& flag, std::string_view key, auto& parameter) {
        // The flag is read first because its value decides, on the next line, whether the
        // parameter may be absent.
        field(flagKey, flag);
        flag ? field.Required(key, parameter) : field(key, parameter);
    };
    field("noRequirements", noRequirements);
    kind("collectItems", collectItems, "item", item);
    kind("getCosmetic", getCosmetic, "cosmetic", cosmetic);
    kind("findRoute", findRoute, "routeToFind", routeToFind);
    kind("findHub", findHub, "hubToFind", hubToFind);
    kind("findCollectable", findCollectable, "collectableToFind", collectableToFind);
    kind("completeMilestones", completeMilestones, "milestones", milestones);
    kind("defeatSpecificEnemy", defeatSpecificEnemy, "enemyToDefeat", enemyToDefeat);
    kind("defeatEnemiesAtLocation", defeatEnemiesAtLocation, "locationToDefeatEnemies", locationToDefeatEnemies);
    kind("completeEvent", completeEvent, "eventTemplate", eventTemplate);
    // Not required even when completeEvent is set, but it is then the target count, so Check
    // refuses 0 or less.
    field("timesToCompleteEvent", timesToCompleteEvent);
    kind("completeConversation", completeConversation, "speaker", speaker);
    field("converesationLabel", converesationLabel);
}

void QuestData::Fields(Archive& field) {
    field.Required("id", id);
    field("title", title);
    field("description", description);
    field("avatar", avatar);
    field("routeImage", routeImage);
    field("notification", notification);
    field("numEnemiesOfExpReward", numEnemiesOfExpReward);
    field("rewards", rewards);
    field.Required("requirements", requirements);
}

void QuestData::Check() const {
    // A target of 0 would be met at once, since ReadyToTurnIn accepts any count that is not below
    // the target.
    Require(MaxProgress() > 0, "its target count must be above 0");
    // Without the flag the item is optional, so its loot may be unset and must not be
    // dereferenced.
    if (!requirements.collectItems) return;
    const LootData& loot = *requirements.item.loot;
    Require(Definitions::IsA<ResourceLootData>(loot) || Definitions::IsA<ItemLootData>(loot),
            "only resources and items can be collected");
}

// The first flag set decides alone, in the order of these tests: a quest with both collectItems
// and findHub looks only at the items. A new kind needs a test here, and a case in MaxProgress if
// it has a count.
bool QuestData::ReadyToTurnIn() const {
    const QuestRequirements& asks = requirements;
    const CardAdventureState& story = *App::StoryState();
    if (asks.collectItems) return story.inventory->GetNumLoot(asks.item.loot) >= MaxProgress();
    // Cosmetics are looked up in the save's inventory, while items and collectables come from the
    // story's.
    if (asks.getCosmetic) return App::save->inventory->HasItem(asks.cosmetic);
    if (asks.findRoute) return story.milestones->IsRouteFound(asks.routeToFind->id);
    if (asks.findHub) return story.milestones->IsHubFound(asks.hubToFind->id);
    if (asks.findCollectable) return story.inventory->HasCollectable(asks.collectableToFind->id);
    if (asks.completeMilestones) return story.milestones->AllMilestonesComplete(asks.milestones);
    if (asks.defeatSpecificEnemy || asks.defeatEnemiesAtLocation || asks.completeEvent) {
        // A quest without a state in the log counts as not ready. With a target of 5, a
        // curProgress of 4 is too little and 5 is enough.
        const auto state = story.questLog->GetQuestState(id);
        return state && state->curProgress >= MaxProgress();
    }
    if (asks.completeConversation) {
        return story.conversationLog->IsConversationCompleted(asks.speaker->id, asks.converesationLabel);
    }
    // A quest with no flag set at all is never ready; noRequirements has to be set to allow it.
    return asks.noRequirements;
}

// Kinds without a count, such as findRoute, have a target of 1, which also lets them pass Check.
int QuestData::MaxProgress() const {
    if (requirements.collectItems) return requirements.item.quantity;
    if (requirements.defeatSpecificEnemy) return requirements.enemyToDefeat.quantity;
    if (requirements.defeatEnemiesAtLocation) return requirements.locationToDefeatEnemies.quantity;
    return requirements.completeEvent ? requirements.timesToCompleteEvent : 1;
}

// Fields accepts a definition without a title, so the lack of one comes out only here, as an
// exception.
std::string QuestData::GetTitle() const {
    return Written(title, "title", id);
}

// Throws on an empty description, as GetTitle does on an empty title.
std::string QuestData::GetDescription() const {
    return Written(description, "description", id);
}

}  // namespace Tessal
