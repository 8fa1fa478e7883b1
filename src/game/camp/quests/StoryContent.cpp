/*
 * Checks that the story's data fits together and can be played through, and returns a sentence for
 * each broken rule. Loaded collects the definitions; BrokenRules first gathers into Reach what a
 * player can obtain, meet or complete, then passes it to the checks that compare it with what the
 * game defines and its quests ask. Discovery answers separately when a place on the map is found,
 * treating quest ids as the order of play. The checks only append to one shared list, so a failure
 * does not stop those after it.
 */
#include "game/camp/quests/StoryContent.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/Conversation.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/hero/HeroData.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal {

namespace {

using Milestone = Milestones::Milestone;

/// What play itself completes, beside what definitions name.
constexpr Milestone SetByPlay[] = {Milestone::ItemCrafted,    Milestone::BoosterPackBought, Milestone::RouteStarted,
                                   Milestone::RouteComplete,  Milestone::BattleLost,        Milestone::HasQuest,
                                   Milestone::CompletedQuest, Milestone::KeyItemFound};

// Names are compared without folder or extension: "ui/camp/Hub.qml" becomes "Hub". The 4 is the
// length of ".qml". Files of the same name in different folders count as one.
std::set<std::string> TemplateNames() {
    std::set<std::string> names;
    for (const std::string& path : Files::List(Files::InProject("assets/ui"), ".qml")) {
        const std::size_t slash = path.find_last_of('/');
        names.insert(path.substr(slash + 1, path.size() - slash - 1 - 4));
    }
    return names;
}

// An empty name is looked up like any other, as ".json", so a missing rig name is normally
// reported, unlike an empty template name.
bool RigExists(const std::string& name) {
    return Files::Exists(Files::InProject("assets/rigs/" + name + ".json"));
}

/// Everything a player can come to own or meet, gathered once.
struct Reach {
    std::set<const LootData*> loot;
    // Kept apart from the resource ids, so that an item and a resource with the same number do not
    // vouch for each other.
    std::set<int> itemIds;
    std::set<int> resourceIds;
    std::set<const PlayerCardData*> cards;
    std::set<const GearOption*> gear;
    std::set<const EnemyData*> enemies;
    // What can be completed at some point, without regard to when.
    std::set<Milestone> milestones;

    void Add(const LootData* data) {
        // Callers pass optional fields straight in, so null is skipped here instead of at each
        // call.
        if (data) loot.insert(data);
    }
    void Add(const LootDropList& list) {
        for (const LootDrop& drop : list.lootDrops) Add(drop.lootData);
    }
    bool Has(const LootData* data) const {
        // Definitions are compared by address. Only when that fails does the id count, and then
        // within the matching type alone.
        if (loot.contains(data)) return true;
        // The game's starting items and resources are held by their ids only.
        if (dynamic_cast<const ItemLootData*>(data)) return itemIds.contains(data->id);
        if (dynamic_cast<const ResourceLootData*>(data)) return resourceIds.contains(data->id);
        return false;
    }
};

// The order matters: loot comes first, because recipes count only when they can be obtained, and
// recipes come before the card loop, because the cards they bring may add further ones.
Reach Gather(const StoryContent& content) {
    const CardAdventureGameData& game = *content.game;
    Reach reach;
    for (const QuestData* quest : game.quests) {
        for (const LootQuantity& reward : quest->rewards) reach.Add(reward.data);
    }
    for (const RouteData* route : content.routes) {
        // Not each route has a base table, and the list overload of Add needs a real one.
        if (route->baseLootTable) reach.Add(route->baseLootTable->table);
        for (const EnemyEncounter& each : route->enemies) reach.enemies.insert(each.enemy);
        for (const RouteGoalData& goal : route->goals) {
            reach.Add(goal.treasureData);
            reach.Add(goal.animal);
            reach.Add(goal.lastEnemyDropTable);
            reach.Add(goal.customLootTable);
            reach.Add(goal.customGatheringLoot);
            if (goal.enemy) reach.enemies.insert(goal.enemy);
            reach.milestones.insert(goal.milestoneToComplete);
        }
    }
    for (const InvasionData* invasion : content.invasions) {
        for (const InvasionWaveData* wave : invasion->waves) {
            for (const LootQuantity& each : wave->loot) reach.Add(each.data);
            reach.enemies.insert(wave->enemies.begin(), wave->enemies.end());
        }
    }
    for (const FrontierData* frontier : content.frontiers) {
        reach.enemies.insert(frontier->enemies.begin(), frontier->enemies.end());
    }
    for (const LootData* each : game.startingCollectables) reach.Add(each);
    for (const LootData* each : game.startingRecipes) reach.Add(each);
    for (const LootData* each : game.tutorialLoot) reach.Add(each);
    for (const LootData* each : content.sceneLoot) reach.Add(each);
    // These entries carry an id and no definition that could be put into the loot set.
    for (const LootInstance& each : game.startingItems) reach.itemIds.insert(each.id);
    for (const LootInstance& each : game.startingResources) reach.resourceIds.insert(each.id);

    for (const BoosterPackData* pack : game.boosterPacks) {
        reach.cards.insert(pack->cards.begin(), pack->cards.end());
        reach.cards.insert(pack->firstPackCards.begin(), pack->firstPackCards.end());
    }
    for (const StartingCard& each : game.startingCards) reach.cards.insert(each.card);
    for (const RecipeLootData* recipe : game.recipes) {
        // A recipe nobody can get must not make its gear or card count as obtainable.
        if (!reach.Has(recipe)) continue;
        if (recipe->reward) reach.gear.insert(recipe->reward);
        if (recipe->quickDrawAbility) reach.cards.insert(recipe->quickDrawAbility->card);
    }
    // A card that an owned card puts into the deck is met in every battle that plays it.
    for (std::size_t known = 0; known != reach.cards.size();) {
        // Repeats until a pass adds nothing. If A adds B and B adds C, the set grows from 1 to 2
        // to 3, and the third pass finds nothing new and ends the loop. The copy limits each pass
        // to the cards known at its start; cards that add each other in a circle end it too, since
        // a set does not grow on duplicates.
        known = reach.cards.size();
        for (const PlayerCardData* card : std::vector(reach.cards.begin(), reach.cards.end())) {
            if (card && card->cardEffects.addCardsToDiscardEffect) {
                reach.cards.insert(card->cardEffects.addCardsToDiscardEffect->card);
            }
        }
    }
    // Gear offered outside the recipes is supplied by the content itself.
    reach.gear.insert(content.offeredGear.begin(), content.offeredGear.end());

    reach.milestones.insert(std::begin(SetByPlay), std::end(SetByPlay));
    for (const SpeakerData* speaker : content.speakers) {
        for (const UniqueConversation& each : speaker->uniqueConversations) {
            reach.milestones.insert(each.milestoneToComplete);
        }
    }
    for (const CollectionData* collection : game.collections) {
        for (const CollectableLootData* each : collection->collectables) {
            reach.milestones.insert(each->milestoneToComplete);
        }
    }
    return reach;
}

/// When a map point is found, told by the quests of the story, which are played one after another.
class Discovery {
public:
    // Keeps a reference, so the content must outlive this object.
    explicit Discovery(const StoryContent& content) : content(content) {}

    /// Whether the story has found `node` by the start of the quest with the id `quest`; with `during`, also while
    /// that quest is being played.
    bool FoundBy(const RegionNodeData* node, int quest, bool during, int depth = 0) const {
        // The fixed starting points need no quest. Other places are found through a conversation
        // that unlocks them or a route goal that does, and the first source that is early enough
        // settles it.
        if (node == content.game->startingRoute) return true;
        // A goal that reveals a place is only played where its own route is found; no chain of them runs longer.
        if (depth > Count(content.routes)) return false;
        if (const auto* hub = dynamic_cast<const HubData*>(node); hub && hub->id == 0) return true;
        // No prerequisite counts as fulfilled. Otherwise the id must be strictly lower, because a
        // quest is not yet finished when the one in question begins.
        const auto before = [&](const QuestData* prereq) { return !prereq || prereq->id < quest; };
        for (const SpeakerData* speaker : content.speakers) {
            for (const UniqueConversation& each : speaker->uniqueConversations) {
                if (!Contains(each.nodesToUnlock, node)) continue;
                // A conversation that hands in quest 3 opens its places from quest 4 on, while one
                // that starts quest 3 opens them from quest 3. One that does neither waits for its
                // prerequisites. Handing in is tested first, so it decides for a conversation that
                // does both.
                if (each.questToComplete ? each.questToComplete->id < quest
                    : each.questToStart  ? each.questToStart->id <= quest
                                         : All(each.prereqQuests, before)) {
                    return true;
                }
            }
        }
        for (const RouteData* route : content.routes) {
            for (const RouteGoalData& goal : route->goals) {
                if (goal.routeToUnlock != node && goal.hubToUnlock != node) continue;
                // A goal tied to quest 3 counts from quest 4 on, and with `during` already for
                // quest 3 itself. A goal without a quest goes by its prerequisite.
                const bool played = goal.quest ? goal.quest->id < quest || (during && goal.quest->id == quest)
                                               : before(goal.questCompletionPrereq);
                // A goal helps only if its own route can be reached by then, so the question is
                // asked again for that route. Two routes that reveal only each other would ask
                // forever; the depth limit turns that into a no.
                if (played && FoundBy(route, quest, during, depth + 1)) return true;
            }
        }
        return false;
    }

private:
    const StoryContent& content;
};

std::string Named(const RegionNodeData* node) {
    // Lets messages be built for a quest whose place was left unset.
    return node ? node->name : "nothing";
}

// Compares the dialogue table with the conversations in both directions, then checks how quests
// and conversations pair up.
void CheckLines(const StoryContent& content, std::vector<std::string>& broken) {
    std::map<std::string, std::vector<int>> table;
    for (const std::string& key : Dialogue::Keys()) {
        const std::size_t colon = key.rfind(':');
        const std::string index = colon == std::string::npos ? "" : key.substr(colon + 1);
        // Keys without a plain number are reported and skipped, since std::stoi throws on text
        // that has no number.
        if (index.empty() || !std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; })) {
            broken.push_back(fmt::format("the line table's key {} has no index", key));
            continue;
        }
        table[key.substr(0, colon)].push_back(std::stoi(index));
    }
    std::set<std::string> played;
    const auto check = [&](const Conversation& conversation) {
        // Noted even when the lines are lacking, for the reverse check below, which looks for
        // lines that no conversation plays.
        played.insert(conversation.conversationLabel);
        if (!table.contains(conversation.conversationLabel)) {
            broken.push_back(fmt::format("the line table lacks the lines of {}", conversation.conversationLabel));
        }
    };
    for (const SpeakerData* speaker : content.speakers) {
        for (const Conversation& each : speaker->casualConversations) check(each);
        for (const UniqueConversation& each : speaker->uniqueConversations) check(each);
    }
    for (auto& [label, indices] : table) {
        std::ranges::sort(indices);
        if (!played.contains(label)) broken.push_back(fmt::format("no conversation plays the lines of {}", label));
        for (std::size_t i = 1; i < indices.size(); ++i) {
            if (indices[i] != indices[i - 1] + 1) {
                broken.push_back(fmt::format("{} has no line {}", label, indices[i - 1] + 1));
                break;
            }
        }
    }

    // Each quest is started by one conversation and handed in by one more, of the same slug.
    for (const QuestData* quest : content.game->quests) {
        std::vector<const UniqueConversation*> starts, completes;
        for (const SpeakerData* speaker : content.speakers) {
            for (const UniqueConversation& each : speaker->uniqueConversations) {
                if (each.questToStart == quest) starts.push_back(&each);
                if (each.questToComplete == quest) completes.push_back(&each);
            }
        }
        if (starts.size() != 1 || completes.size() != 1) {
            broken.push_back(fmt::format("quest {} is started by {} conversations and handed in by {}; one each",
                                         quest->id, starts.size(), completes.size()));
            // The label check below reads the first entry of both lists, so it must not run when
            // either is empty.
            continue;
        }
        const std::string& start = starts[0]->conversationLabel;
        // "start-" has 6 characters, so "start-harvest" leaves "harvest" and requires
        // "complete-harvest".
        if (!start.starts_with("start-") || completes[0]->conversationLabel != "complete-" + start.substr(6)) {
            broken.push_back(fmt::format("quest {} is started by {} but handed in by {}", quest->id, start,
                                         completes[0]->conversationLabel));
        }
    }
}

void CheckAssets(const StoryContent& content, const Reach& reach, std::vector<std::string>& broken) {
    const CardAdventureGameData& game = *content.game;
    const std::set<std::string> templates = TemplateNames();
    const auto needTemplate = [&](const std::string& name, const std::string& owner) {
        // An empty name means that no template is wanted and passes. Where one is required, the
        // caller has to test for emptiness itself, as is done for hubs and cutscenes.
        if (!name.empty() && !templates.contains(name)) {
            broken.push_back(fmt::format("{} names the template {}, which is not there", owner, name));
        }
    };
    const auto needRig = [&](const std::string& name, const std::string& owner) {
        if (!RigExists(name)) broken.push_back(fmt::format("{} names the rig \"{}\", which is not there", owner, name));
    };

    needTemplate(game.introCutsceneTemplate, game.name);
    for (const RegionData* region : game.regions) needTemplate(region->mapTemplate, region->name);
    for (const HubData* hub : game.hubs) {
        if (hub->hubTemplate.empty()) broken.push_back(hub->name + " has no template");
        needTemplate(hub->hubTemplate, hub->name);
    }
    for (const QuestData* quest : game.quests) needTemplate(quest->requirements.eventTemplate, quest->name);
    for (const RouteData* route : content.routes) {
        // The event list is optional for a route.
        if (!route->eventList) continue;
        for (const ZoneEvent& each : route->eventList->eventOptions) needTemplate(each.eventTemplate, route->name);
    }
    for (const SpeakerData* speaker : content.speakers) {
        for (const UniqueConversation& each : speaker->uniqueConversations) {
            needTemplate(each.cutsceneToStart, each.conversationLabel);
        }
    }
    for (const CollectionData* collection : game.collections) {
        for (const CollectableLootData* each : collection->collectables) {
            // needTemplate would let the empty name through, although the flag promises a
            // cutscene.
            if (each->hasCutscene && each->cutsceneTemplate.empty()) broken.push_back(each->name + " has no cutscene");
            if (each->hasCutscene) needTemplate(each->cutsceneTemplate, each->name);
            if (each->isSkeleton) needRig(each->skeletonData, each->name);
        }
    }
    needRig(game.heroData->skeletonRef, game.heroData->name);
    // Looks only at enemies the player can meet; CheckReach reports the others.
    for (const EnemyData* enemy : reach.enemies) needRig(enemy->skeletonRef, enemy->name);
}

// Turns the question round: whatever the game defines should be obtainable or met somewhere, so
// that no content lies idle.
void CheckReach(const StoryContent& content, const Reach& reach, std::vector<std::string>& broken) {
    const CardAdventureGameData& game = *content.game;
    const auto need = [&](const LootData* data) {
        if (!reach.Has(data)) broken.push_back(fmt::format("nothing gives {}", data->name));
    };
    for (const RecipeLootData* each : game.recipes) need(each);
    for (const ResourceLootData* each : game.resources) need(each);
    for (const ItemLootData* each : game.items) need(each);
    for (const CollectionData* collection : game.collections) {
        for (const CollectableLootData* each : collection->collectables) need(each);
    }
    for (const PlayerCardData* card : game.cards) {
        // Wound cards are exempt from needing a source.
        if (!card->IsWound() && !reach.cards.contains(card)) {
            broken.push_back(fmt::format("no pack, deck or gear gives the card {}", card->name));
        }
    }
    // Walks the loaded definitions themselves, so an enemy that nothing refers to is found as
    // well.
    for (const EnemyData* enemy : Definitions::All<EnemyData>()) {
        if (!reach.enemies.contains(enemy))
            broken.push_back(fmt::format("no route, wave or frontier meets {}", enemy->name));
    }
    for (const GearOption* gear : Definitions::All<GearOption>()) {
        // Gear that is switched off, or available from the start, needs no source.
        if (gear->enabled && !gear->alwaysAvailable && !reach.gear.contains(gear)) {
            broken.push_back(fmt::format("no recipe, shop or reward gives the gear {}", gear->name));
        }
    }
}

void CheckQuests(const StoryContent& content, const Reach& reach, std::vector<std::string>& broken) {
    const Discovery discovery(content);
    const auto fail = [&](const QuestData& quest, const std::string& why) {
        broken.push_back(fmt::format("quest {} cannot be done: {}", quest.id, why));
    };
    const auto foundFor = [&](const QuestData& quest, const RegionNodeData* place) {
        // Asks with `during` set, because a quest may itself lead to the place it wants: a goal on
        // one of its own routes can reveal it.
        if (!discovery.FoundBy(place, quest.id, true)) fail(quest, Named(place) + " is not found while it runs");
    };
    for (const QuestData* each : content.game->quests) {
        const QuestData& quest = *each;
        const QuestRequirements& asks = quest.requirements;
        // The chain relies on a quest setting one flag; if several were set, only the first in
        // this order would be checked.
        if (asks.collectItems) {
            if (!asks.item.loot || !reach.Has(asks.item.loot)) fail(quest, "nothing gives what it asks for");
        } else if (asks.getCosmetic) {
            // Gear that is always available is not listed in Reach, so it is accepted separately.
            if (!asks.cosmetic || (!asks.cosmetic->alwaysAvailable && !reach.gear.contains(asks.cosmetic))) {
                fail(quest, "nothing gives the gear it asks for");
            }
        } else if (asks.findRoute) {
            foundFor(quest, asks.routeToFind);
        } else if (asks.findHub) {
            foundFor(quest, asks.hubToFind);
        } else if (asks.findCollectable) {
            if (!asks.collectableToFind || !reach.Has(asks.collectableToFind)) fail(quest, "nothing gives its find");
        } else if (asks.completeMilestones) {
            for (const Milestone milestone : asks.milestones) {
                if (!reach.milestones.contains(milestone)) fail(quest, "nothing completes " + EnumName(milestone));
            }
        } else if (asks.defeatSpecificEnemy) {
            if (!reach.enemies.contains(asks.enemyToDefeat.enemy)) fail(quest, "its enemy is met nowhere");
        } else if (asks.defeatEnemiesAtLocation) {
            const RegionNodeData* place = asks.locationToDefeatEnemies.route;
            int met = 0;
            if (const auto* route = dynamic_cast<const RouteData*>(place); route && !route->enemies.empty()) {
                // A route with enemies is taken to supply whatever number is asked. An invasion is
                // limited to its waves: waves of 3 and 4 enemies give 7, so a quest asking for 8
                // is reported.
                met = asks.locationToDefeatEnemies.quantity;
            } else if (const auto* invasion = dynamic_cast<const InvasionData*>(place)) {
                for (const InvasionWaveData* wave : invasion->waves) met += Count(wave->enemies);
            }
            if (met < asks.locationToDefeatEnemies.quantity) fail(quest, Named(place) + " has too few enemies");
            foundFor(quest, place);
        } else if (asks.completeEvent) {
            const RouteData* played = nullptr;
            for (const RouteData* route : content.routes) {
                // The goal must both belong to this quest and be an event; a battle goal of the
                // same quest does not help.
                if (Any(route->goals, [&](const RouteGoalData& goal) {
                        return goal.quest == &quest && goal.nodeType == RouteNodeState::Type::Event;
                    })) {
                    played = route;
                }
            }
            if (!played) fail(quest, "no route ends in its event");
            // The event is out of reach if its route is, so the route must be found as well.
            if (played) foundFor(quest, played);
        } else if (asks.completeConversation) {
            // Only the speaker's unique conversations are searched; a casual one with the same
            // label does not count.
            const bool held = asks.speaker && Any(asks.speaker->uniqueConversations, [&](const UniqueConversation& c) {
                                  return c.conversationLabel == asks.converesationLabel;
                              });
            if (!held) fail(quest, "its speaker has no conversation " + asks.converesationLabel);
        } else if (!asks.noRequirements) {
            // A quest without a requirement has to say so with its flag, which tells intent from a
            // forgotten entry.
            fail(quest, "it asks for nothing, and does not say so");
        }
    }
}

void CheckDiscovery(const StoryContent& content, std::vector<std::string>& broken) {
    const CardAdventureGameData& game = *content.game;
    const Discovery discovery(content);
    const auto check = [&](const RegionNodeData* node, int quest) {
        // Stricter than the check for quests: the place must be found before the quest begins, so
        // goals played during it do not count. A place listed with quest 3 can be revealed by
        // handing in quest 2 or by the conversation that starts quest 3.
        if (!discovery.FoundBy(node, quest, false)) {
            broken.push_back(fmt::format("{} is not found by the start of quest {}", node->name, quest));
        }
    };
    for (const RegionData* region : game.regions) {
        for (const RegionNodeData* node : region->nodes) {
            // The table pairs a place's id with the quest by whose start it must be found.
            const auto threshold = std::ranges::find(StoryContent::RouteFoundBy, node->id, &std::pair<int, int>::first);
            if (threshold != std::end(StoryContent::RouteFoundBy)) {
                check(node, threshold->second);
            } else if (node != game.startingRoute) {
                // A place on the map must be listed, the starting route excepted. A new one is
                // therefore reported until it has an entry in RouteFoundBy.
                broken.push_back(fmt::format("{} has the id {}, which the story does not place", node->name, node->id));
            }
        }
    }
    for (const HubData* hub : game.hubs) {
        const auto threshold = std::ranges::find(StoryContent::HubFoundBy, hub->id, &std::pair<int, int>::first);
        // Hubs without an entry are passed over, unlike the places of a region.
        if (threshold != std::end(StoryContent::HubFoundBy)) check(hub, threshold->second);
    }
}

}  // namespace

StoryContent StoryContent::Loaded() {
    StoryContent content;
    // Throws std::out_of_range when no game is loaded; if there are several, the first is taken.
    content.game = Definitions::All<CardAdventureGameData>().at(0);
    content.speakers = Definitions::All<SpeakerData>();
    content.routes = Definitions::All<RouteData>();
    content.invasions = Definitions::All<InvasionData>();
    content.frontiers = Definitions::All<FrontierData>();
    // sceneLoot and offeredGear are not gathered here. BrokenRules reads both, so loot or gear
    // given only there is reported unless they have been filled in before.
    return content;
}

std::vector<std::string> StoryContent::BrokenRules() const {
    std::vector<std::string> broken;
    // Gathered once and shared, so the checks judge by the same picture. An empty result means
    // that no rule was found broken.
    const Reach reach = Gather(*this);
    CheckLines(*this, broken);
    CheckAssets(*this, reach, broken);
    CheckReach(*this, reach, broken);
    CheckQuests(*this, reach, broken);
    CheckDiscovery(*this, broken);
    return broken;
}

}  // namespace Tessal
