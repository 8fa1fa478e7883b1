/*
 * Keeps a player's running and finished quests and writes them to the save. StartQuest puts a
 * QuestState into activeQuests, kills raise its curProgress, SetQuestRewardReady marks it as
 * handed in, and CompleteQuest drops it and records its id in completedIds. What a quest asks is
 * looked up by id in the assets, so the save holds progress but no definitions. Initialize has to
 * run after a save is read and before the active quests are walked, because DefinitionOf throws
 * for an id the game lacks.
 */
#include "game/camp/quests/QuestLog.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CampEvents.h"
#include "game/core/services/Analytics.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

/// Throws when the game has no such quest.
const QuestData& DefinitionOf(int id) {
    const QuestData* quest = App::assets->GetQuest(id);
    if (!quest) throw std::out_of_range(fmt::format("There is no quest {}", id));
    return *quest;
}

}  // namespace

QuestState::QuestState(int id) : id(id), dateStarted(DateTime::Now().ToBinary()) {
    App::save->SaveGame();
}

void QuestState::Fields(Archive& field) {
    field("id", id);
    field("curProgress", curProgress);
    field("rewardReady", rewardReady);
    field("dateStarted", dateStarted);
}

const QuestData* QuestState::Data() const {
    return App::assets->GetQuest(id);
}

int QuestState::MaxProgress() const {
    return DefinitionOf(id).MaxProgress();
}

QuestState::Progress QuestState::ProgressData() const {
    const QuestData& quest = DefinitionOf(id);
    const int max = quest.MaxProgress();
    // Loot is counted straight from the inventory, so 8 held of 5 asked gives 8/5, and losing loot
    // lowers the figure again.
    if (quest.requirements.collectItems) {
        return {App::StoryState()->inventory->GetNumLoot(quest.requirements.item.loot), max};
    }
    // Quests for a place or a milestone leave curProgress alone, so without the jump to the
    // maximum they would still read 0 once met.
    return {quest.ReadyToTurnIn() ? max : curProgress, max};
}

float QuestState::ProgressPercent() const {
    const Progress progress = ProgressData();
    return static_cast<float>(progress.current) / static_cast<float>(progress.max);
}

void QuestState::ForceComplete() {
    // The counter covers kills and events. Loot, gear, places and milestones live outside the
    // quest, so they are put there as well.
    SetProgress(MaxProgress());
    const QuestRequirements& asks = DefinitionOf(id).requirements;
    const CardAdventureState& story = *App::StoryState();
    if (asks.collectItems) story.inventory->AddGenericLoot({{asks.item.loot, MaxProgress()}});
    if (asks.getCosmetic) App::save->inventory->TryAddItemFromClient(asks.cosmetic, true);
    if (asks.findRoute) story.milestones->SetRouteFound(asks.routeToFind->id);
    if (asks.findHub) story.milestones->SetHubFound(asks.hubToFind->id);
    if (asks.findCollectable) story.inventory->AddCollectable({asks.collectableToFind, 1});
    if (asks.completeMilestones) {
        for (const auto milestone : asks.milestones) story.milestones->SetMilestoneComplete(milestone);
    }
}

int QuestState::DaysSinceStart() const {
    // Day numbers are subtracted, not hours: a quest started at 23:50 is one day old at 00:10.
    return DateTime::Now().DayNumber() - DateTime::FromBinary(dateStarted).DayNumber();
}

void QuestState::SetProgress(int newProgress) {
    curProgress = newProgress;
    App::save->SaveGame();
}

void QuestLog::Fields(Archive& field) {
    field("completedIds", completedIds);
    // Writing merges the set-aside quests back into a copy, so they survive the save while
    // activeQuests stays free of them. Reading fills activeQuests with both kinds, which
    // Initialize then separates.
    auto stored = activeQuests;
    Append(stored, unknownQuests);
    field("activeQuests", field.IsReading() ? activeQuests : stored);
}

void QuestLog::Initialize() {
    // The quests must be copied out before the erase, which finds what to drop by looking in
    // unknownQuests.
    Append(unknownQuests, Where(activeQuests, [](const auto& state) { return !state->Data(); }));
    std::erase_if(activeQuests, [this](const auto& state) { return Contains(unknownQuests, state); });
}

bool QuestLog::QuestIsCompleted(int id) const {
    return Contains(completedIds, id);
}

std::shared_ptr<QuestState> QuestLog::GetQuestState(int id) const {
    // The pointer shares ownership, so a holder such as the quest menu can still read the state
    // after CompleteQuest has removed it from the list.
    return FirstOrNull(activeQuests, [id](const auto& state) { return state->id == id; });
}

bool QuestLog::QuestConditionsMet(int id) const {
    // Completion is asked first: handing in may take the loot away, after which the requirement
    // alone would no longer be met.
    return QuestIsCompleted(id) || (HasQuest(id) && DefinitionOf(id).ReadyToTurnIn());
}

bool QuestLog::LastQuestComplete() const {
    return All(App::assets->StoryData()->quests,
               [this](const QuestData* quest) { return QuestIsCompleted(quest->id); });
}

void QuestLog::StartQuest(int id) {
    // A second entry for one id would count each kill twice. Only active quests are refused here;
    // completedIds is not consulted.
    if (HasQuest(id)) return;
    activeQuests.push_back(std::make_shared<QuestState>(id));
    Analytics::LogEventDetailed("questStarted", {{"thingId", id}});
    App::StoryState()->milestones->SetMilestoneComplete(Milestones::Milestone::HasQuest);
    // The state's constructor saves before the quest is in the list, so this later save is needed
    // to store it.
    App::save->SaveGame();
    App::notificationsManager->ScheduleInactivityNotifications();
}

void QuestLog::SetQuestRewardReady(int id) {
    const auto state = GetQuestState(id);
    if (!state) return;
    state->rewardReady = true;
    App::save->SaveGame();
}

void QuestLog::CompleteQuest(int id) {
    const CardAdventureState& story = *App::StoryState();
    // A quest that is not active skips the loot and the analytics, but is still recorded as
    // completed and announced.
    if (const auto state = GetQuestState(id)) {
        const QuestRequirements& asks = DefinitionOf(id).requirements;
        RemoveFirst(activeQuests, state);
        if (asks.collectItems && asks.item.removeOnComplete) {
            // Takes the whole stock held: with 8 in the inventory and 5 asked, 8 are removed.
            story.inventory->RemoveLoot(asks.item.loot, story.inventory->GetNumLoot(asks.item.loot));
        }
        Analytics::LogEventDetailed("questComplete", {{"thingId", id}});
    }
    AddUnique(completedIds, id);
    story.milestones->SetMilestoneComplete(Milestones::Milestone::CompletedQuest);
    App::notificationsManager->ScheduleInactivityNotifications();
    App::save->SaveGame();
    CampEvents::FireQuestMarkedAsComplete();
}

void QuestLog::TrackEnemyDefeatedForQuests(const EnemyData* enemy, int routeId) {
    for (const auto& state : activeQuests) {
        const QuestRequirements& asks = DefinitionOf(state->id).requirements;
        if (asks.defeatSpecificEnemy) {
            // Enemies are matched by id, wherever they were fought; routeId matters only to the
            // other kind of quest. The counter is not capped at the quantity asked.
            if (asks.enemyToDefeat.enemy->id != enemy->id) continue;
            Log::Info("Defeated enemy for quest");
            ++state->curProgress;
        } else if (asks.defeatEnemiesAtLocation && asks.locationToDefeatEnemies.route->id == routeId) {
            Log::Info("Defeated enemy at location for quest");
            ++state->curProgress;
        }
    }
}

void QuestLog::RemoveQuest(int id) {
    std::erase_if(activeQuests, [id](const auto& state) { return state->id == id; });
    App::save->SaveGame();
}

void QuestLog::RemoveQuestCompleted(int id) {
    RemoveFirst(completedIds, id);
    App::save->SaveGame();
}

}  // namespace Tessal
