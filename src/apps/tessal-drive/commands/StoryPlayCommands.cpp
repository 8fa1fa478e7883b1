#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Definition.h"
#include "base/Lists.h"
#include "engine/Inspector.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/banner/ProgressPages.h"
#include "game/adventure/encounters/GameDifficultyMenu.h"
#include "game/adventure/events/EventBox.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/adventure/gathering/GatheringEncounter.h"
#include "game/adventure/map/MapController.h"
#include "game/adventure/map/RegionMap.h"
#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/nodes/RouteNodeView.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/BoosterPack.h"
#include "game/battle/collection/BuildDeckMenu.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/Conversation.h"
#include "game/camp/conversations/ConversationController.h"
#include "game/camp/conversations/Speaker.h"
#include "game/camp/crafting/RecipeCard.h"
#include "game/camp/cutscenes/CutsceneController.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/hubs/HubController.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/QuestMenu.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/notices/Notice.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal::Drive {
namespace {

using Inspector::Sighting;

/// Simulated seconds with nothing to do before the player gives up.
constexpr double StuckSeconds = 90;
/// Simulated seconds without a quest handed in or a run begun, however busy the player keeps.
constexpr double StuckProgressSeconds = 3600;
/// Far more than the story needs at the worst share of answers.
constexpr int MostRuns = 600;

/// A control below `root` whose path ends so, and that takes taps now or would once scrolled into view.
std::optional<Sighting> ControlIn(const SceneObject& root, std::string_view pathEnd) {
    std::optional<Sighting> away;
    for (const Sighting& seen : Inspector::Look()) {
        if (!seen.interactable || !Sight::IsControl(seen) || !seen.path.ends_with(pathEnd)) continue;
        if (seen.object != root && !Sight::IsInside(seen.object, root)) continue;
        if (seen.reachable) return seen;
        if (!seen.onScreen && !away) away = seen;
    }
    return away;
}

/// Drags the scroller around the object until the object lies near its middle, as before a menu opens beside it.
void Center(Session& session, const SceneObject& object) {
    for (int drag = 0; drag < 8; ++drag) {
        const std::vector<Sighting> sightings = Inspector::Look();
        const Sighting* seen = FindIf(sightings, [&](const Sighting& each) {
            return each.object == object || Sight::IsInside(each.object, object);
        });
        const Sighting* scroller = nullptr;
        for (const Sighting& each : sightings) {
            if (seen && each.kind == Sighting::Kind::Scroller && each.reachable && Sight::IsInside(object, each.object))
                scroller = &each;
        }
        if (!scroller) return;
        Vec2 by = scroller->point - seen->point;
        if (by.Length() < 120) return;
        if (by.Length() > 600) by = by * (600 / by.Length());
        Finger::Drag(session, scroller->point, by);
    }
}

/// Taps it, if `scroll` dragging it into view first when it is scrolled away. False when there is no such control,
/// or while something covers it.
bool TapIn(Session& session, const SceneObject& root, std::string_view pathEnd, bool scroll = false) {
    std::optional<Sighting> seen = ControlIn(root, pathEnd);
    // Siblings made from one template share a path, so the drags aim at the object itself. A long list, such as the
    // crafting bench's, takes many drags.
    for (int drag = 0; scroll && seen && !seen->reachable && drag < 60; ++drag) {
        if (!Finger::DragNearer(session, *seen)) break;
        seen = ControlIn(root, pathEnd);
    }
    if (!seen || !seen->reachable) return false;
    Finger::TapAt(session, seen->point);
    return true;
}

/// Taps the first control that the target fits and that takes taps now.
bool TapIfReady(Session& session, std::string_view target) {
    for (const Sighting& seen : Sight::VisibleControls(target)) {
        if (!seen.reachable || !seen.interactable) continue;
        Finger::TapAt(session, seen.point);
        return true;
    }
    return false;
}

template <class T>
Ref<T> Showing() {
    const Ref<T> found = Scenes::FindComponent<T>();
    return found && found->self.IsActiveInHierarchy() ? found : Ref<T>();
}

CardAdventureState& Story() {
    return *App::StoryState();
}

/// The quest that is being played, or null between quests.
const QuestData* ActiveQuest() {
    for (const auto& state : Story().questLog->activeQuests) {
        if (state && state->Data()) return state->Data();
    }
    return nullptr;
}

int HeroLevel() {
    return Story().hero->Level();
}

bool Found(const RegionNodeData& point) {
    const Milestones& milestones = *Story().milestones;
    return Definitions::IsA<HubData>(point) ? milestones.IsHubFound(point.id) : milestones.IsRouteFound(point.id);
}

/// As the map shows it.
std::string NameOf(const RegionNodeData& point) {
    if (const auto* route = dynamic_cast<const RouteData*>(&point)) return route->GetName();
    if (const auto* hub = dynamic_cast<const HubData*>(&point)) return hub->GetName();
    return point.name;
}

/// Where a run goes: a point of the region map and, for a route, the goal to choose there.
struct Plan {
    const RegionNodeData* point = nullptr;
    const RouteGoalData* goal = nullptr;
    /// Played only for the experience, after the quest's own run was lost.
    bool forLevels = false;
};

/// The route's goal that is always open and longest: the most battles, for a count of kills or for experience.
const RouteGoalData* LongestOpenGoal(const RouteData& route) {
    const RouteGoalData* best = nullptr;
    for (const RouteGoalData& goal : route.goals) {
        if (goal.quest || goal.enemy || !goal.IsAvailable()) continue;
        if (!best || goal.length > best->length) best = &goal;
    }
    return best;
}

/// The found route that the quest names in one of its goals.
Plan QuestGoal(const QuestData& quest) {
    for (const RouteData* route : Definitions::All<RouteData>()) {
        if (!Found(*route)) continue;
        for (const RouteGoalData& goal : route->goals) {
            if (goal.quest == &quest && goal.IsAvailable()) return {route, &goal};
        }
    }
    return {};
}

/// The found route with the strongest enemies, among those that `fits`.
template <class Fits>
const RouteData* HardestRoute(Fits fits) {
    const RouteData* best = nullptr;
    for (const RouteData* route : Definitions::All<RouteData>()) {
        if (!Found(*route) || !fits(*route)) continue;
        if (!best || route->minEnemyLevel > best->minEnemyLevel) best = route;
    }
    return best;
}

/// Where the quest is played, as a player reads it from the quest and the map.
Plan PlanFor(const QuestData& quest) {
    const QuestRequirements& asks = quest.requirements;
    if (Plan plan = QuestGoal(quest); plan.point) return plan;
    if (asks.defeatEnemiesAtLocation) {
        const RegionNodeData* place = asks.locationToDefeatEnemies.route;
        const auto* route = dynamic_cast<const RouteData*>(place);
        return {place, route ? LongestOpenGoal(*route) : nullptr};
    }
    if (asks.defeatSpecificEnemy) {
        const auto has = [&](const RouteData& route) {
            return Any(route.enemies,
                       [&](const EnemyEncounter& each) { return each.enemy == asks.enemyToDefeat.enemy; });
        };
        if (const RouteData* route = HardestRoute(has)) return {route, LongestOpenGoal(*route)};
    }
    // Medallions are won at the frontier, as its menu says.
    if (asks.collectItems && asks.item.loot->name == "medallion") {
        for (const FrontierData* frontier : Definitions::All<FrontierData>()) {
            if (Found(*frontier)) return {frontier, nullptr};
        }
    }
    const RouteData* route = HardestRoute([](const RouteData&) { return true; });
    if (!route) return {};
    const RouteGoalData* materials = FindIf(route->goals, [](const RouteGoalData& goal) {
        return !goal.quest && goal.IsMaterials() && goal.IsAvailable();
    });
    return {route, materials ? materials : LongestOpenGoal(*route)};
}

bool Drops(const LootDropList& list, const LootData* loot) {
    return Any(list.lootDrops, [&](const LootDrop& drop) { return drop.lootData == loot; });
}

/// The hardest found route whose battles or gathering give the material, for a run that ends at its materials.
Plan MaterialsPlan(const ResourceLootData* material) {
    const auto gives = [&](const RouteData& route) {
        if (route.baseLootTable && Drops(route.baseLootTable->table, material)) return true;
        return Any(route.gatheringTypes, [&](const GatheringTypeOption& option) {
            return Any(Definitions::All<GatheringData>(), [&](const GatheringData* gathering) {
                return gathering->gatheringType == option.type && Drops(gathering->lootTable, material);
            });
        });
    };
    const RouteData* route = HardestRoute(gives);
    if (!route) return {};
    const RouteGoalData* materials = FindIf(route->goals, [](const RouteGoalData& goal) {
        return !goal.quest && goal.IsMaterials() && goal.IsAvailable();
    });
    return {route, materials ? materials : LongestOpenGoal(*route)};
}

/// The easiest found route below the quest's, to gain levels on.
Plan LevelsPlan(const Plan& quest) {
    const auto* questRoute = dynamic_cast<const RouteData*>(quest.point);
    const int below = questRoute ? questRoute->minEnemyLevel : HeroLevel() + 1;
    const RouteData* route = HardestRoute(
        [&](const RouteData& each) { return each.minEnemyLevel < below && LongestOpenGoal(each) != nullptr; });
    if (!route) return quest;
    return {route, LongestOpenGoal(*route), true};
}

/// How many of a deck's cards feed one another's conditions, counted as a player counts them on the deck's faces.
struct DeckPlan {
    int poisoners = 0;
    int exposers = 0;
    int boosters = 0;
    int finishers = 0;
    int defenders = 0;

    void Count(const PlayerCardData& card, int copies) {
        const CardEffects& e = card.cardEffects;
        if (e.poisonCardEffect) poisoners += copies;
        if (e.exposeEffect && !e.exposeEffect->applyToSelf) exposers += copies;
        if (e.boostEffect) boosters += copies;
        if (card.adrenalineUsed > 0) finishers += copies;
        if (e.defenseEffect || e.shieldOverTimeEffect) defenders += copies;
    }
};

/// A plain player's judgement of a card, in points of damage at level 1 (amounts are shares of a health base of 100),
/// less what its energy would buy elsewhere: a point of energy buys about 10 damage or 8 defense, and a point of
/// adrenaline, which only finishers spend, about 6 damage. So a Strike is worth little more than 0, and a card whose
/// condition the deck seldom meets is worth little more than its plain part.
float CardWorth(const PlayerCardData& card, const DeckPlan& plan, int otherCopies) {
    const CardEffects& e = card.cardEffects;
    const auto chance = [&](const CardEffectType& effect) {
        if (effect.onPoisoned) return std::min(0.9f, 0.2f * static_cast<float>(plan.poisoners));
        if (effect.onEnemyExposed) return std::min(0.8f, 0.15f * static_cast<float>(plan.exposers));
        if (effect.whenBoosted) return std::min(0.8f, 0.2f * static_cast<float>(plan.boosters));
        if (effect.onInterrupt) return 0.3f;
        return 1.0f;
    };
    // A share of one's own health base: damage and defense are worth what they read.
    const auto points = [](float share) { return 100 * share; };
    const float adrenalineUse = std::min(1.0f, 0.35f * static_cast<float>(plan.finishers));
    const float defenseUse = std::min(1.0f, 0.15f * static_cast<float>(plan.defenders));
    float worth = 0;
    float damage = 0;
    if (const auto& d = e.damageEffect) {
        damage = points(d->percentDamage) * (d->applyToSelf ? -1.0f : 1.0f) * (d->ignoreDefense ? 1.2f : 1.0f);
        worth += damage * chance(*d);
    }
    if (const auto& d = e.extraDamageEffect) worth += points(d->percentDamage) * chance(*d);
    if (const auto& d = e.defenseAsDamageEffect) worth += 10 * d->multiplier * defenseUse * chance(*d);
    if (const auto& d = e.scalingDamageEffect) worth += damage * d->percentBonus * static_cast<float>(d->maxStacks) / 2;
    if (e.shieldCrusherEffect) worth += damage * 0.3f;
    if (const auto& d = e.lifeLeachEffect) worth += damage * d->multipleHealed * 0.5f;
    if (const auto& d = e.stunEffect) worth += 8 * chance(*d);
    if (const auto& d = e.defenseEffect) worth += points(d->percentDefense) * 1.25f * chance(*d);
    if (const auto& d = e.defenseMultiplierEffect) worth += (d->multiplier - 1) * 8 * defenseUse * chance(*d);
    if (const auto& d = e.defenseOnAdrenalineEffect) worth += points(d->percent) * 2 * chance(*d);
    if (const auto& d = e.shieldOverTimeEffect) {
        const float ticks = d->permanent ? 4.0f : static_cast<float>(d->numStacks);
        worth += (points(d->shieldOnUse) + points(d->shieldPerTick) * ticks) * 1.25f * chance(*d);
    }
    if (const auto& d = e.reinforcedEffect)
        worth += 6 * (d->permanent ? 4.0f : static_cast<float>(d->numStacks)) * defenseUse;
    if (const auto& d = e.thornsCardEffect)
        worth += points(d->damagePerHit) * (d->permanent ? 4.0f : static_cast<float>(d->numStacks)) * chance(*d);
    if (const auto& d = e.healEffect)
        worth += (points(d->percentHealedOnUse) + points(d->percentHealedPerTick) * static_cast<float>(d->numStacks)) *
                 0.8f * chance(*d);
    if (const auto& d = e.poisonCardEffect)
        worth += points(d->damagePerTick) * static_cast<float>(d->numStacks) * chance(*d);
    if (const auto& d = e.leechOverTimeEffect)
        worth +=
            points(d->leechPerTick) * static_cast<float>(d->numStacks) * (1 + d->multipleHealed * 0.5f) * chance(*d);
    if (const auto& d = e.fatigueEffect) worth += 6 * static_cast<float>(d->numStacks) * chance(*d);
    if (const auto& d = e.exposeEffect)
        worth +=
            (d->applyToSelf ? -8.0f : points(d->damageBonus) * 0.1f * static_cast<float>(d->numStacks)) * chance(*d);
    if (const auto& d = e.furyCardEffect) worth += 4 * static_cast<float>(d->numStacks) * chance(*d);
    if (const auto& d = e.shortTemperEffect)
        worth += 2 * static_cast<float>(d->numStacks) * d->percentChance * static_cast<float>(d->furyEffect.numStacks);
    if (const auto& d = e.damageMultiplierStatusEffect) worth += (d->multiplier - 1) * 12 * chance(*d);
    if (const auto& d = e.boostEffect) worth += 3 * static_cast<float>(d->numStacks) * chance(*d);
    if (const auto& d = e.adrenalineEffect)
        worth += 6 * static_cast<float>(d->numAdrenaline) * adrenalineUse * chance(*d);
    if (e.doubleAdrenalineGainEffect) worth += 8 * adrenalineUse;
    if (e.freeFinishersEffect) worth += 15 * adrenalineUse;
    if (const auto& d = e.drawCardEffect) worth += 8 * static_cast<float>(d->numCards) * chance(*d);
    if (const auto& d = e.gainEnergyEffect) worth += 10 * static_cast<float>(d->numEnergy) * chance(*d);
    if (e.discardCardsEffect) worth += 2;
    if (const auto& d = e.addCardsToDiscardEffect) worth += 5 * static_cast<float>(d->quantity);
    if (const auto& d = e.woundCardEffect) worth -= d->applyToSelf ? 8 * static_cast<float>(d->quantity) : 0;
    if (const auto& d = e.energyCostIncrementEffect) worth -= 6 * static_cast<float>(d->increment);
    if (e.curePoisonEffect) worth += 3;
    // An attack builds adrenaline by its cost, which only a finisher spends.
    if (card.cardType && card.cardType->name == "attack" && (e.damageEffect || e.extraDamageEffect))
        worth += 6 * static_cast<float>(card.GetAdrenalineBuilt()) * adrenalineUse * 0.5f;
    // Played once a battle, then gone from the hand for good.
    if (e.finiteCardEffect) worth *= 0.7f;
    // Attacks build adrenaline for nothing, so a finisher's price in it is what the deck's other finishers lose.
    const float adrenalinePrice = std::min(6.0f, 1 + 0.5f * static_cast<float>(plan.finishers));
    const float gain =
        worth - 10 * static_cast<float>(card.energyCost) - adrenalinePrice * static_cast<float>(card.adrenalineUsed);
    // A further copy gains less than the first: statuses of a kind share one strength, and the deck wants variety.
    return gain > 0 ? gain * std::pow(0.85f, static_cast<float>(otherCopies)) : gain;
}

struct Tally {
    int runs = 0;
    int wins = 0;
    int repeats = 0;
    int levelRuns = 0;
    int packs = 0;
};

/// Plays the story as a plain player would, by taps: it follows the quest, talks, plays the route that the quest
/// needs, hands in, buys packs, puts stronger cards in its deck, crafts where a quest asks, and plays a run again when
/// it lost. Only what is on the screen and what the player's own quest log says guide it.
class StoryPlayer {
public:
    StoryPlayer(Session& session, float share, bool casual, bool keepDeck)
        : session(session), share(share), casual(casual), keepDeck(keepDeck) {}

    void Play() {
        const auto started = std::chrono::steady_clock::now();
        double idle = 0;
        std::pair<std::size_t, int> progress;
        double progressTime = Time::RealNow();
        while (!StoryComplete()) {
            // Taps that lead nowhere, such as at a recipe that cannot be made, count as nothing done.
            if (const std::pair now{Story().questLog->completedIds.size(), tally.runs}; now != progress) {
                progress = now;
                progressTime = Time::RealNow();
            } else if (Time::RealNow() - progressTime > StuckProgressSeconds) {
                Fail("The story goes no further at {}:\n{}", Where(), Sight::Describe());
            }
            if (Step()) {
                idle = 0;
                continue;
            }
            session.RunSeconds(0.5);
            idle += 0.5;
            if (idle > StuckSeconds) Fail("The story has nothing to tap at {}:\n{}", Where(), Sight::Describe());
            if (tally.runs > MostRuns) Fail("The story is not done after {} runs", tally.runs);
        }
        EndRun();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fmt::print(
            "story complete: {} runs, {} won ({:.0f}%), {} repeated after a loss, {} for levels only, level {}, "
            "{} packs bought, {:.0f} s\n",
            tally.runs, tally.wins, 100.0 * tally.wins / std::max(1, tally.runs), tally.repeats, tally.levelRuns,
            HeroLevel(), tally.packs, seconds);
        std::fflush(stdout);
    }

private:
    /// The page that the last quest's rewards open with.
    static bool StoryComplete() { return Showing<StoryModeCompleteContent>() != nullptr; }

    std::string Where() const {
        const QuestData* quest = ActiveQuest();
        return fmt::format("scene {}, quest {}", Scenes::ActiveName(), quest ? quest->title : "none");
    }

    /// One thing that the screen asks for. False when nothing could be done now.
    bool Step() {
        if (Fighting()) return true;
        if (const auto cutscene = Showing<CutsceneController>()) {
            if (TapIn(session, cutscene->self, "tapArea")) return Settle(0.4);
        }
        if (const auto talk = Showing<ConversationController>()) {
            if (TapIn(session, talk->self, "tapArea")) return Settle(0.2);
        }
        if (const auto menu = Showing<GameDifficultyMenu>()) {
            if (TapIn(session, menu->self, casual ? "casualButton" : "standardButton")) return Settle(1);
        }
        if (const auto notice = Showing<Notice>()) {
            if (TapIn(session, notice->self, "confirmButton", true)) return Settle(1);
        }
        if (const auto quest = Showing<QuestMenu>()) {
            if (TapIfReady(session, "Start Quest") || TapIfReady(session, "Get Rewards")) return Settle(1.5);
            if (TapIn(session, quest->self, "closeButton")) return Settle(1);
        }
        if (Showing<BannerScreen>()) {
            if (StoryComplete()) return true;
            if (TapIfReady(session, "Continue")) return Settle(1);
        }
        if (TapIfReady(session, "TutorialStep/nextButton")) return Settle(0.5);
        // A learner who has finished a unit of the course goes on to the next.
        if (TapIfReady(session, "UnitCompleteMenu/nextUnitButton")) return Settle(1.5);
        if (const auto gathering = Showing<GatheringEncounter>()) return Gather(*gathering);
        if (const auto box = Showing<EventBox>()) {
            if (ChooseInEvent(box->self)) return true;
        }
        if (const auto invasion = Showing<InvasionMenu>()) {
            if (TapIn(session, invasion->self, "battleButton")) return Settle(2);
        }
        if (const auto frontier = Showing<FrontierMenu>()) {
            TapIn(session, frontier->self, "normalToggle");
            session.RunSeconds(0.5);
            if (TapIn(session, frontier->self, "startButton")) return Settle(2);
        }
        if (const auto map = Showing<RegionMap>()) {
            if (!map->starting && !map->closing) return OnRegionMap(*map);
            return false;
        }
        const std::string& scene = Scenes::ActiveName();
        if (scene == "Adventure") return TakeOpenNode();
        if (scene == "Camp") return InHub();
        return false;
    }

    bool Settle(double seconds) {
        session.RunSeconds(seconds);
        return true;
    }

    /// Plays an open battle to its end.
    bool Fighting() {
        const Ref<BattleEncounter> battle = Showing<BattleEncounter>();
        if (!battle || battle->IsOver() || Sight::VisibleControls("endTurnButton").empty()) return false;
        Command::Run(session, {"fight", fmt::format("{}", share)});
        const auto decided = [] { return !Sight::Visible("Victory").empty() || !Sight::Visible("Defeat").empty(); };
        session.RunUntil(decided, 20);
        if (!Sight::Visible("Defeat").empty()) {
            runLost = true;
            lostTo.clear();
            for (const EnemyState& enemy : battle->enemies)
                lostTo += fmt::format("{}{}", lostTo.empty() ? "" : " and ", enemy.data->battlerName);
        }
        return true;
    }

    /// Strikes as the needle comes round, as often as the game lets.
    bool Gather(const GatheringEncounter& gathering) {
        const std::optional<Sighting> strike = ControlIn(gathering.self, "strikeButton");
        if (!strike || !strike->reachable) return false;
        Finger::TapAt(session, strike->point);
        return Settle(1.3);
    }

    /// The first choice of a story event that can be taken, or the way on after it.
    bool ChooseInEvent(const SceneObject& box) {
        for (const Ref<EventOptionButton>& option : box.GetComponentsInChildren<EventOptionButton>()) {
            if (option && option->self.IsActiveInHierarchy() && TapIn(session, option->self, "", true))
                return Settle(1);
        }
        for (const char* onward : {"Rest Now", "Continue", "Head back"}) {
            if (TapIfReady(session, onward)) return Settle(1);
        }
        return false;
    }

    /// On the route map: the node that is open next.
    bool TakeOpenNode() {
        const Ref<MapController> map = Showing<MapController>();
        if (!map) return false;
        for (const Ref<BaseNodeController>& node : map->self.GetComponentsInChildren<BaseNodeController>()) {
            if (!node || !node->active || node->selected || !node->nodeView) continue;
            if (TapIn(session, node->nodeView->self, "")) return Settle(1.5);
        }
        return false;
    }

    // The camp and the hubs.

    bool InHub() {
        EndRun();
        const Ref<HubController> hub = Showing<HubController>();
        if (!hub) return false;
        // Whoever has something to say about the story says it first.
        for (const Ref<Speaker>& speaker : hub->self.GetComponentsInChildren<Speaker>()) {
            if (!speaker || !speaker->IsEnabled() || !speaker->chatBubble || !speaker->chatBubble->visible) continue;
            if (!speaker->conversation) continue;
            const std::string& label = speaker->conversation->conversationLabel;
            // Small talk waits; a story conversation that is offered again and again goes nowhere.
            if (label.starts_with("casual-") || talks[label] >= 3) continue;
            if (TapIn(session, speaker->chatBubble->self, "bubbleButton", true)) {
                ++talks[label];
                return Settle(1.5);
            }
        }
        const bool inCamp = hub->hubData && *hub->hubData == App::assets->StoryData()->hubs.front();
        const QuestData* quest = ActiveQuest();
        if (inCamp && shopDue && Shop()) return true;
        if (quest && !quest->ReadyToTurnIn()) {
            if (quest->requirements.completeMilestones || quest->requirements.getCosmetic) {
                // The recipe's card showed a material short: a run fetches it.
                if (lacking) {
                    plan = MaterialsPlan(lacking);
                    lacking = nullptr;
                    if (!plan.point) Fail("Nowhere on the map gives the materials for \"{}\"", quest->title);
                    travelling = false;
                    return TapIn(session, hub->self, "adventureButton") && Settle(1.5);
                }
                if (inCamp) return Craft(*quest);
                return Travel(hub, true);
            }
            if (!quest->requirements.completeConversation && !quest->requirements.noRequirements) {
                plan = PlanFor(*quest);
                if (!plan.point) Fail("Nowhere on the map serves \"{}\"", quest->title);
                if (lostQuest == quest->id && lostInRow >= 2) plan = LevelsPlan(plan);
                travelling = false;
                return TapIn(session, hub->self, "adventureButton") && Settle(1.5);
            }
        }
        // The one to talk to stands in the newest hub that has been found, or in the camp.
        return Travel(hub, !inCamp);
    }

    /// Goes to the camp, or from there to the newest hub that has been found.
    bool Travel(const Ref<HubController>& hub, bool toCamp) {
        if (toCamp) {
            if (TapIn(session, hub->self, "campButton")) return Settle(3);
            return false;
        }
        const HubData* newest = nullptr;
        for (const HubData* each : App::assets->StoryData()->hubs) {
            if (each != *hub->hubData && Story().milestones->IsHubFound(each->id)) newest = each;
        }
        if (!newest) return false;
        plan = {newest};
        travelling = true;
        return TapIn(session, hub->self, "adventureButton") && Settle(1.5);
    }

    bool OnRegionMap(RegionMap& map) {
        if (!plan.point) {
            TapIn(session, map.self, "backButton");
            return Settle(1);
        }
        for (const Ref<RegionNode>& node : map.self.GetComponentsInChildren<RegionNode>()) {
            if (!node || *node->data != plan.point) continue;
            // The point is its own button, and opens its menu beside it.
            Center(session, node->self);
            if (!TapIn(session, node->self, "", true)) Fail("The map's {} takes no tap", NameOf(*plan.point));
            session.RunSeconds(1.5);
            if (travelling) {
                plan = {};
                return true;
            }
            if (Definitions::IsA<RouteData>(*plan.point)) return ConfirmRoute();
            StartRun();
            return true;
        }
        Fail("The map does not show {}", NameOf(*plan.point));
    }

    bool ConfirmRoute() {
        const Ref<RouteConfirmMenu> menu = Showing<RouteConfirmMenu>();
        if (!menu) Fail("Tapping {} opened no choice of goals", NameOf(*plan.point));
        session.RunSeconds(0.5);
        for (const Ref<RouteOption>& option : menu->pathOptions) {
            if (!option || option->goalData != plan.goal) continue;
            if (!TapIn(session, option->self, "", true)) Fail("The goal on {} takes no tap", NameOf(*plan.point));
        }
        session.RunSeconds(0.5);
        if (!TapIn(session, menu->self, "confirmButton")) Fail("\"Set Out\" takes no tap on {}", NameOf(*plan.point));
        StartRun();
        return Settle(2);
    }

    // Runs, and what is said of them.

    void StartRun() {
        const QuestData* quest = ActiveQuest();
        run = {NameOf(*plan.point), quest ? quest->id : -1, quest ? quest->title : "", plan.forLevels, true};
        runLost = false;
        ++tally.runs;
        if (plan.forLevels) ++tally.levelRuns;
        if (!plan.forLevels && lostQuest == run.quest && lostInRow > 0) ++tally.repeats;
        plan = {};
    }

    void EndRun() {
        if (!run.going || CardAdventureState::OnAdventure()) return;
        run.going = false;
        shopDue = true;
        const bool won = !runLost;
        if (won) {
            ++tally.wins;
            lostInRow = 0;
        } else {
            lostInRow = lostQuest == run.quest ? lostInRow + 1 : 1;
            lostQuest = run.quest;
        }
        fmt::print("run {}: quest {} \"{}\", {}{}: {}, level {}, health {}\n", tally.runs, run.quest, run.questTitle,
                   run.route, run.forLevels ? " (for levels)" : "", won ? "won" : "lost to " + lostTo, HeroLevel(),
                   Story().hero->MaxHealth());
        std::fflush(stdout);
    }

    // The card table and the crafting bench.

    /// Buys every pack that the gold pays for, and puts the stronger cards in the deck. False while the card table
    /// cannot be opened.
    bool Shop() {
        const Ref<HubController> hub = Showing<HubController>();
        if (!TapIn(session, hub->self, "cardsButton")) return false;
        shopDue = false;
        session.RunSeconds(1.5);
        bool bought = false;
        for (int pack = 0; pack < 8; ++pack) {
            bool tapped = false;
            for (const Ref<BoosterPack>& each : Scenes::Root().GetComponentsInChildren<BoosterPack>()) {
                if (each && each->self.IsActiveInHierarchy() && TapIn(session, each->self, "buyButton", true)) {
                    tapped = true;
                    break;
                }
            }
            if (!tapped) break;
            bought = true;
            ++tally.packs;
            session.RunSeconds(2.5);
            for (const char* card : {"firstCard", "secondCard", "thirdCard"}) TapIfReady(session, card);
            session.RunUntil([] { return !Sight::VisibleControls("Continue").empty(); }, 10);
            session.RunSeconds(1);
            TapIfReady(session, "Continue");
            session.RunSeconds(1.5);
        }
        if (bought && !keepDeck) BuildDeck();
        TapIfReady(session, "CardMenu/backButton");
        return Settle(1.5);
    }

    /// Swaps the deck's weakest cards for stronger ones that lie in the library, keeping its size, and judging each
    /// card by what it does for the deck as it stands.
    void BuildDeck() {
        if (!TapIfReady(session, "Edit Deck")) {
            fmt::print("deck: \"Edit Deck\" takes no tap\n");
            return;
        }
        session.RunSeconds(2);
        const auto views = [] {
            std::vector<Ref<DeckCardView>> found;
            for (const Ref<DeckCardView>& view : Scenes::Root().GetComponentsInChildren<DeckCardView>()) {
                if (view && view->cardSummaryData.cardData) found.push_back(view);
            }
            return found;
        };
        int swaps = 0;
        for (int swap = 0; swap < 20; ++swap) {
            const std::vector<Ref<DeckCardView>> shown = views();
            DeckPlan plan;
            for (const Ref<DeckCardView>& view : shown)
                plan.Count(*view->cardSummaryData.cardData, view->cardSummaryData.quantityInDeck);
            Ref<DeckCardView> weakest, strongest;
            float weakestWorth = 0, strongestWorth = 0;
            for (const Ref<DeckCardView>& view : shown) {
                const CardSummaryData& card = view->cardSummaryData;
                const float kept = CardWorth(*card.cardData, plan, card.quantityInDeck - 1);
                const float added = CardWorth(*card.cardData, plan, card.quantityInDeck);
                if (card.quantityInDeck > 0 && (!weakest || kept < weakestWorth)) {
                    weakest = view;
                    weakestWorth = kept;
                }
                if (card.quantityInDeck < card.quantityInLibrary && (!strongest || added > strongestWorth)) {
                    strongest = view;
                    strongestWorth = added;
                }
            }
            // A clear gain only, so that the deck settles rather than trading like for like.
            if (!strongest || !weakest || strongestWorth < weakestWorth + 2) break;
            if (!TapIn(session, strongest->self, "addButton", true)) {
                fmt::print("deck: {}'s add button takes no tap\n", strongest->cardSummaryData.cardData->GetName());
                break;
            }
            session.RunSeconds(0.3);
            if (!TapIn(session, weakest->self, "removeButton", true)) {
                fmt::print("deck: {}'s remove button takes no tap\n", weakest->cardSummaryData.cardData->GetName());
                // The deck keeps its size, so that the swaps made so far can be saved.
                TapIn(session, strongest->self, "removeButton", true);
                break;
            }
            session.RunSeconds(0.3);
            fmt::print("deck: {} ({:.0f}) in for {} ({:.0f})\n", strongest->cardSummaryData.cardData->GetName(),
                       strongestWorth, weakest->cardSummaryData.cardData->GetName(), weakestWorth);
            ++swaps;
        }
        session.RunSeconds(0.5);
        const bool saved = swaps > 0 && TapIfReady(session, "saveButton");
        if (swaps > 0 && !saved) fmt::print("deck: the save button takes no tap\n");
        if (!saved) TapIfReady(session, "BuildDeckMenu/backButton");
        session.RunSeconds(1.5);
    }

    /// Crafts what the quest asks for, or anything that can be made when it asks only that something be.
    bool Craft(const QuestData& quest) {
        const Ref<HubController> hub = Showing<HubController>();
        if (quest.requirements.completeMilestones &&
            !Story().milestones->IsMilestoneComplete(Milestones::Milestone::BoosterPackBought)) {
            shopDue = true;
        }
        if (shopDue && Shop()) return true;
        if (!TapIn(session, hub->self, "craftingButton")) return false;
        session.RunSeconds(2);
        for (const Ref<RecipeCard>& recipe : Scenes::Root().GetComponentsInChildren<RecipeCard>()) {
            if (!recipe || !recipe->self.IsActiveInHierarchy() || !recipe->recipeData) continue;
            if (quest.requirements.getCosmetic && recipe->recipeData->reward != quest.requirements.cosmetic) continue;
            if (quest.requirements.getCosmetic && !recipe->recipeData->HasMaterials()) {
                for (const ResourceInstance& material : recipe->recipeData->resources) {
                    const int owned = Story().inventory->GetNumResources(material.resourceData->id);
                    if (owned < material.quantity) lacking = material.resourceData;
                }
                break;
            }
            if (!TapIn(session, recipe->self, "craftButton", true)) continue;
            session.RunSeconds(3);
            for (int page = 0;
                 page < 6 && session.RunUntil([] { return !Sight::VisibleControls("Continue").empty(); }, 5); ++page) {
                TapIfReady(session, "Continue");
                session.RunSeconds(2);
            }
            break;
        }
        TapIfReady(session, "CraftingMenu/backButton");
        return Settle(1.5);
    }

    struct Run {
        std::string route;
        int quest = -1;
        std::string questTitle;
        bool forLevels = false;
        bool going = false;
    };

    Session& session;
    const float share;
    const bool casual;
    const bool keepDeck;
    Tally tally;
    Plan plan;
    bool travelling = false;
    Run run;
    bool runLost = false;
    /// The enemies of the battle that ended the run, as their figures are named.
    std::string lostTo;
    int lostQuest = -1;
    int lostInRow = 0;
    bool shopDue = true;
    std::map<std::string, int> talks;
    /// A material that the quest's recipe lacks, as its card shows.
    const ResourceLootData* lacking = nullptr;
};

void PlayStory(Session& session, const Arguments& args) {
    session.Start();
    if (!App::StoryState()) Fail("No story is loaded");
    const float share = args.Number(0);
    bool casual = false;
    bool keepDeck = false;
    for (const std::string& word : args.From(1)) {
        if (word == "casual") {
            casual = true;
        } else if (word == "starting-deck") {
            keepDeck = true;
        } else {
            Fail("play-story takes casual and starting-deck, not {}", word);
        }
    }
    StoryPlayer(session, share, casual, keepDeck).Play();
}

const Command commands[] = {
    {"play-story SHARE [casual] [starting-deck]",
     "Plays the story from the camp to its end by taps, answering that share of questions rightly; prints each run",
     PlayStory},
};

}  // namespace
}  // namespace Tessal::Drive
