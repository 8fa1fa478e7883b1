/*
 * Checks the loaded story content as a whole, from quests and map points to conversations, hubs,
 * cutscenes and enemies. One part gathers the content with the loot and gear that come from
 * outside the definitions and asks it for its broken rules, first whole and then with parts taken
 * out or replaced in a copy. The rest compares the definitions with fixed expectations: line
 * counts, titles, ids and the number of figures in each area. Most of those expectations are
 * written out here, so a change to the content has to be matched in these tests.
 */
#include <algorithm>
#include <map>
#include <set>

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/Conversation.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/Speaker.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/hubs/HubController.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/StoryContent.h"
#include "game/camp/scavenger/RaccoonController.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/GearOption.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/platform/store/StoreItemInstance.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"
#include "support/LoggedErrors.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

/// The story's content as a whole: nothing missing, nothing out of reach, and the frame that the story is built on.
class StoryContentTest : public StoryTest {
protected:
    /// The loaded content, with what the scenes and the remote configuration give.
    StoryContent Content() {
        StoryContent content = StoryContent::Loaded();
        const Ref<RaccoonController> raccoon = Instantiate<RaccoonController>("Raccoon", App::OverlayParent());
        // These two assignments replace the lists, so the medallion and the gear from the store,
        // star pass and referrals must be added after them.
        content.sceneLoot = raccoon->PossibleLoot();
        content.offeredGear = raccoon->PossibleGear();
        // The frontier's battles pay in medallions.
        content.sceneLoot.push_back(&Definitions::Get<ItemLootData>("medallion"));

        // Items that are not gear are passed over, since the cast gives null for them; a null item
        // is passed over in the same way.
        const auto offer = [&](const BaseItemData* item) {
            if (const auto* gear = dynamic_cast<const GearOption*>(item)) content.offeredGear.push_back(gear);
        };
        std::vector<StoreItemInstance> store;
        ReadJsonText(App::remoteConfig->GetString("store_items"), store);
        for (StoreItemInstance& each : store) {
            // The item is initialized before its data is read, and so is each tier below. The
            // lists read here end with this method and only pointers go into the content, so what
            // they point to must live longer than the lists.
            each.Initialize();
            offer(each.itemData);
        }
        StarPassData levels;
        ReadJsonText(App::remoteConfig->GetString("level_rewards"), levels);
        for (StarPassTierData& tier : levels.tiers) {
            tier.Initialize(0);
            offer(tier.freeRewardInstance.data);
            offer(tier.premiumRewardInstance.data);
        }
        for (const ReferralRewardData& each : ReferralRewardData::Configured()) {
            offer(App::assets->avatar->GetItemInstanceFromString(each.reward).data);
        }
        return content;
    }

    static std::string Listed(const std::vector<std::string>& broken) { return Strings::Join(broken, "\n"); }

    // Looks for a part of a rule's text, so a test can name the core of a message without
    // repeating all of it. Changing the wording of a rule can therefore fail these tests.
    static bool Names(const std::vector<std::string>& broken, std::string_view part) {
        return Any(broken, [&](const std::string& rule) { return rule.find(part) != std::string::npos; });
    }

    // The id must belong to a loaded quest, because the search result is used without a test. The
    // reference stays valid after the local list is gone, as the list holds only pointers.
    static const QuestData& Quest(int id) {
        const std::vector<const QuestData*> quests = Definitions::All<QuestData>();
        return **std::ranges::find(quests, id, &QuestData::id);
    }
};

// The broken rules are printed one to a line, so a failure shows all the gaps at once.
TEST_F(StoryContentTest, HasNoMissingLinePictureOrSoundAndNothingOutOfReach) {
    const std::vector<std::string> broken = Content().BrokenRules();
    EXPECT_TRUE(broken.empty()) << Listed(broken);
}

TEST_F(StoryContentTest, RefusesContentWithAGap) {
    const StoryContent whole = Content();
    const auto brokenWith = [&](auto spoil) {
        // Each case spoils its own copy, so what one case removes is still there for the next.
        StoryContent content = whole;
        spoil(content);
        return content.BrokenRules();
    };

    // Without the routes' loot tables and goals, what only they give is out of reach.
    const auto noRoutes = brokenWith([](StoryContent& content) { content.routes.clear(); });
    EXPECT_TRUE(Names(noRoutes, "nothing gives honeycomb")) << Listed(noRoutes);
    EXPECT_TRUE(Names(noRoutes, "quest 1 cannot be done: its enemy is met nowhere")) << Listed(noRoutes);
    EXPECT_TRUE(Names(noRoutes, "quest 10 cannot be done: no route ends in its event")) << Listed(noRoutes);

    // Without the scavenger his animals, and without the shop its gear.
    const auto noScenes = brokenWith([](StoryContent& content) {
        // This also drops the medallion that Content() adds by hand, which is why it is missing
        // below together with the duck.
        content.sceneLoot.clear();
        content.offeredGear.clear();
    });
    EXPECT_TRUE(Names(noScenes, "nothing gives duck")) << Listed(noScenes);
    EXPECT_TRUE(Names(noScenes, "nothing gives medallion")) << Listed(noScenes);
    EXPECT_TRUE(Names(noScenes, "gives the gear headgear-16")) << Listed(noScenes);

    // A speaker who has lost the conversations that open the map leaves its places unfound, and its lines unplayed.
    SpeakerData sinclair = Definitions::Get<SpeakerData>("sinclair");
    // Only the local copy loses its conversations; the shared definition stays whole for the other
    // cases and for the restore further down.
    sinclair.uniqueConversations.clear();
    const auto noSinclair = brokenWith([&](StoryContent& content) {
        // The content lists speakers by pointer, so the entry is found by address and swapped for
        // the address of the copy. The copy must live until the rules have been checked, which
        // happens inside brokenWith.
        std::ranges::replace(content.speakers, &Definitions::Get<SpeakerData>("sinclair"), &sinclair);
    });
    EXPECT_TRUE(Names(noSinclair, "no conversation plays the lines of start-hollows-be-thy-name"))
        << Listed(noSinclair);
    EXPECT_TRUE(Names(noSinclair, "quest 6 is started by 0 conversations")) << Listed(noSinclair);
    EXPECT_TRUE(Names(noSinclair, "riverside is not found by the start of quest 9")) << Listed(noSinclair);

    // A missing template, rig or line is named.
    CardAdventureGameData game = *whole.game;
    game.introCutsceneTemplate = "NoSuchCutscene";
    // The content refers to the game by pointer as well, so it is pointed at the changed copy for
    // this case alone.
    const auto noIntro = brokenWith([&](StoryContent& content) { content.game = &game; });
    EXPECT_TRUE(Names(noIntro, "the template NoSuchCutscene")) << Listed(noIntro);
    EnemyData odys = Definitions::Get<EnemyData>("odys");
    odys.skeletonRef = "creatures/nobody";
    RouteData deadwood = Definitions::Get<RouteData>("deadwood");
    // The content reaches this enemy through a route's goals, so the broken enemy needs a copied
    // route whose goals point to it. The goal's enemy is compared by address, and goals with other
    // enemies keep theirs.
    for (RouteGoalData& goal : deadwood.goals) {
        if (goal.enemy == &Definitions::Get<EnemyData>("odys")) goal.enemy = &odys;
    }
    // Takes a fresh copy, because the conversations were cleared above and front() on an empty
    // list would be undefined.
    sinclair = Definitions::Get<SpeakerData>("sinclair");
    UniqueConversation unwritten = sinclair.uniqueConversations.front();
    // Everything but the label is copied from a real conversation, so the missing lines are the
    // one thing wrong with it.
    unwritten.conversationLabel = "start-unwritten";
    sinclair.uniqueConversations.push_back(unwritten);
    // Two separate faults go into one run, which also shows that the check carries on after
    // finding the first.
    const auto spoiled = brokenWith([&](StoryContent& content) {
        std::ranges::replace(content.routes, &Definitions::Get<RouteData>("deadwood"), &deadwood);
        std::ranges::replace(content.speakers, &Definitions::Get<SpeakerData>("sinclair"), &sinclair);
    });
    EXPECT_TRUE(Names(spoiled, "the rig \"creatures/nobody\"")) << Listed(spoiled);
    EXPECT_TRUE(Names(spoiled, "the line table lacks the lines of start-unwritten")) << Listed(spoiled);
}

TEST_F(StoryContentTest, TheLineTableHoldsEachQuestsConversationsWithTheirLines) {
    // For each quest the first number counts the lines of its start conversation and the second
    // those of its complete conversation. "a-quick-survey" thus has 9 lines under
    // "start-a-quick-survey" and 5 under "complete-a-quick-survey".
    const std::map<std::string, std::pair<int, int>> counts{
        {"a-modest-proposal", {14, 6}},
        {"a-quick-survey", {9, 5}},
        {"a-sticky-situation", {11, 4}},
        {"above-suspicion", {6, 3}},
        {"art-of-deduction", {4, 7}},
        {"awaken-a-sleeping-giant", {12, 13}},
        {"bait-and-switch", {6, 4}},
        {"behind-enemy-vines", {8, 3}},
        {"braving-the-cave", {2, 3}},
        {"catch-more-with-honey", {9, 7}},
        {"cave-haven", {7, 7}},
        {"chasing-ghosts", {11, 4}},
        {"clearing-the-clearing", {8, 6}},
        {"cloven-footsteps", {2, 4}},
        {"come-to-craw-daddy", {2, 12}},
        {"divide-intervention", {9, 6}},
        {"dreamlight-awakens", {12, 9}},
        {"enchanted-escapades", {9, 11}},
        {"enter-sandman", {11, 4}},
        {"eye-spy", {10, 7}},
        {"florae-frontier", {7, 6}},
        {"fowl-play", {4, 5}},
        {"getting-an-edge", {9, 3}},
        {"got-my-eye-on-you", {13, 13}},
        {"growing-pains", {8, 5}},
        {"hollows-be-thy-name", {19, 17}},
        {"house-hippo", {7, 10}},
        {"in-memoriam", {16, 7}},
        {"into-the-unknown", {7, 9}},
        {"investigative-herbalism", {10, 8}},
        {"jugger-not", {13, 5}},
        {"kindred-spirits", {12, 12}},
        {"logged-and-loded", {8, 6}},
        {"morality-and-morale", {11, 6}},
        {"no-place-like-home", {5, 4}},
        {"no-punishment-intended", {8, 4}},
        {"not-another-detour", {17, 4}},
        {"not-so-sample", {9, 7}},
        {"one-paw-ahead-of-you", {8, 4}},
        {"out-like-a-light", {14, 10}},
        {"pardon", {10, 12}},
        {"re-search-party", {9, 10}},
        {"rise-from-the-ashes", {12, 4}},
        {"search-party", {6, 5}},
        {"smooth-snailing", {9, 8}},
        {"spitshine", {12, 5}},
        {"spread-your-wings", {11, 11}},
        {"tempest-in-a-teapot", {18, 23}},
        {"the-frontlines", {10, 8}},
        {"the-last-stand", {10, 11}},
        {"the-war-acle", {6, 4}},
        {"this-ends-here", {19, 10}},
        {"wake-up-call", {8, 4}},
        {"willo-her-own", {9, 7}},
        {"you-shall-not-pass", {14, 8}},
        {"your-reign-is-over", {6, 4}},
    };
    // A map drops a repeated key without a word, so this size also catches a slug that was entered
    // twice.
    ASSERT_EQ(counts.size(), 56u);
    // Starts at 4 for the lines of "battle-lost", which belong to no quest. The first entry adds
    // 14 and 6, giving 24, and the quests together must bring the other 940.
    int total = 4;
    for (const auto& [slug, lines] : counts) {
        EXPECT_EQ(Dialogue::LinesOf("start-" + slug).size(), static_cast<std::size_t>(lines.first)) << slug;
        EXPECT_EQ(Dialogue::LinesOf("complete-" + slug).size(), static_cast<std::size_t>(lines.second)) << slug;
        total += lines.first + lines.second;
    }
    EXPECT_EQ(total, 944);
    EXPECT_EQ(Dialogue::LinesOf("battle-lost").size(), 4u);
    EXPECT_EQ(Dialogue::FirstIndexOf("battle-lost"), 1);

    // The story's lines, and a few of small talk for each character who stands in a hub.
    const int storyLines =
        CountIf(Dialogue::Keys(), [](const std::string& key) { return !key.starts_with("casual-"); });
    // Reaches the same total from the table's side: a line under a label that the list above does
    // not cover would make this count too high, even if each listed conversation is right.
    EXPECT_EQ(storyLines, 944);
    for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
        // This speaker is exempt from the small talk; the others need at least three casual
        // conversations.
        if (speaker->name == "deidarus") continue;
        EXPECT_GE(speaker->casualConversations.size(), 3u) << speaker->name;
    }
}

TEST_F(StoryContentTest, MarlowTalksAboutTheFirstLostBattleOnce) {
    const SpeakerData& marlow = Definitions::Get<SpeakerData>("marlow");
    Story().questLog->StartQuest(0);
    // Kept as a pointer, so that the end of the test can ask for the very same conversation and
    // not just an equal one.
    const Conversation* before = marlow.GetConversation(false);
    ASSERT_TRUE(before);
    EXPECT_NE(before->conversationLabel, "battle-lost");

    Story().milestones->SetMilestoneComplete(Milestones::Milestone::BattleLost);
    const Conversation* after = marlow.GetConversation(false);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->conversationLabel, "battle-lost");
    // Its lines count from 1, and all four are played.
    ASSERT_EQ(after->dialogue.size(), 4u);
    EXPECT_EQ(after->firstLine, 1);
    EXPECT_THAT(Dialogue::GetWords(after->conversationLabel, after->firstLine),
                testing::StartsWith("I remember the first time I was defeated"));

    // Completion is recorded for the speaker's id and the label together. After that the lost
    // battle no longer comes first, and the earlier conversation returns.
    Story().conversationLog->SetConversationComplete(marlow.id, "battle-lost");
    EXPECT_EQ(marlow.GetConversation(false), before);
}

TEST_F(StoryContentTest, TheFrameHoldsItsQuestsPlacesAndFigures) {
    // Quests 0 to 55, of eleven kinds; the event quests; the first invasion counts kills.
    const auto& quests = StoryContent::Loaded().game->quests;
    // Stops the test on a wrong size, since the loop below indexes both the quests and the titles
    // up to 55.
    ASSERT_EQ(quests.size(), 56u);
    // The position is the quest's id, so titles[15] is the title of quest 15. An entry put in the
    // middle would shift those after it.
    const char* const titles[] = {
        "Getting an Edge",
        "Your Reign is Over",
        "No Place Like Home",
        "Following Cloven Footsteps",
        "Braving the Cave",
        "The Art of Deduction",
        "Hollows be thy Name",
        "Not Another Detour",
        "No Punishment Intended",
        "Catch More With Honey",
        "Bait and Switch",
        "Come to Crawdaddy",
        "One Paw Ahead of You",
        "Got My Eye On You",
        "Pugilist's Pride",
        "The Invasion",
        "A Sticky Situation",
        "Kindred Spirits",
        "Pardon?",
        "Will O' Her Own",
        "Spitshine",
        "Clearing the Clearing",
        "Fowl Play",
        "Above Suspicion",
        "Smooth Snailing",
        "Eye Spy",
        "Spread Your Wings",
        "In Memoriam",
        "House Hippo",
        "Morality and Morale",
        "A Modest Proposal",
        "Growing Pains",
        "Divide Intervention",
        "Faunal Frontier",
        "Dreamlight Awakens",
        "Not So Sample",
        "Jugger-NOT",
        "Cave Haven",
        "Logged and Loded",
        "Investigative Herbalism",
        "Behind Enemy Vines",
        "You Shall Not Pass",
        "The War-acle",
        "Rise from the Ashes",
        "Enchanted Escapades",
        "This Ends Here",
        "A Quick Survey",
        "Enter Sandman",
        "Chasing Ghosts",
        "Search Party",
        "Re-Search Party",
        "Wake Up Call",
        "Out Like a Light",
        "Awaken a Sleeping Giant",
        "Tempest in a Teapot",
        "The Last Stand",
    };
    std::set<std::string> kinds;
    std::set<int> events;
    for (int id = 0; id < 56; ++id) {
        const QuestRequirements& asks = quests[id]->requirements;
        EXPECT_EQ(quests[id]->id, id);
        EXPECT_EQ(quests[id]->GetTitle(), titles[id]);
        // Pairs each requirement flag with a short name; a quest that sets several flags adds
        // several names.
        for (const auto& [set, kind] :
             std::initializer_list<std::pair<bool, const char*>>{{asks.noRequirements, "none"},
                                                                 {asks.collectItems, "collect"},
                                                                 {asks.getCosmetic, "cosmetic"},
                                                                 {asks.findRoute, "route"},
                                                                 {asks.findHub, "hub"},
                                                                 {asks.findCollectable, "collectable"},
                                                                 {asks.completeMilestones, "milestones"},
                                                                 {asks.defeatSpecificEnemy, "enemy"},
                                                                 {asks.defeatEnemiesAtLocation, "location"},
                                                                 {asks.completeEvent, "event"},
                                                                 {asks.completeConversation, "conversation"}}) {
            if (set) kinds.insert(kind);
        }
        if (asks.completeEvent) events.insert(id);
    }
    // The set holds a name once however many quests use it, so 11 means that each of the flags
    // above is used by at least one quest.
    EXPECT_EQ(kinds.size(), 11u);
    EXPECT_EQ(events, (std::set<int>{10, 17, 20, 27, 31, 43, 45, 46, 49, 52, 53}));
    const QuestRequirements& invasion = Quest(15).requirements;
    EXPECT_TRUE(invasion.defeatEnemiesAtLocation);
    // Compared by address: the quest must point to the definition itself.
    EXPECT_EQ(invasion.locationToDefeatEnemies.route, &Definitions::Get<RegionNodeData>("scout-invasion"));

    // Map points 0 to 19: two invasions, a frontier and the routes, each with its name.
    const RegionData& region = *StoryContent::Loaded().game->regions.at(0);
    ASSERT_EQ(region.nodes.size(), 20u);
    for (const RegionNodeData* node : region.nodes) {
        const bool invasionPoint = node->id == 6 || node->id == 19;
        // Comparing two truth values checks both directions: points 6 and 19 must be invasions,
        // and no other point may be one. The next check does the same for the frontier at point
        // 12.
        EXPECT_EQ(dynamic_cast<const InvasionData*>(node) != nullptr, invasionPoint) << node->name;
        EXPECT_EQ(dynamic_cast<const FrontierData*>(node) != nullptr, node->id == 12) << node->name;
        if (const auto* route = dynamic_cast<const RouteData*>(node)) EXPECT_NO_THROW(route->GetName());
    }

    // Hubs 1 to 3 with their scenes, music and characters, and all their pictures.
    LoggedErrors errors;
    for (const HubData* hub : StoryContent::Loaded().game->hubs) {
        EXPECT_NO_THROW(hub->GetName());
        // Hub 0 is only asked for its name; the scene checks below are for the others.
        if (hub->id == 0) continue;
        const SceneObject scene = Instantiate(hub->hubTemplate, App::OverlayParent());
        const Ref<HubController> controller = scene.GetComponentInChildren<HubController>();
        ASSERT_TRUE(controller) << hub->name;
        EXPECT_EQ(*controller->hubData, hub);
        EXPECT_TRUE(controller->Music()) << hub->name;
        EXPECT_GE(scene.GetComponentsInChildren<Speaker>().size(), 2u) << hub->name;
        // The scene is destroyed before the errors are taken, so one logged while it is torn down
        // counts as well. Taking them inside the loop ties a failure to the hub that caused it.
        scene.Destroy();
        EXPECT_THAT(errors.Take(), testing::IsEmpty()) << hub->name;
    }

    // A cutscene for each rescued animal and for the queen's waking, each with all its pictures.
    std::vector<std::string> cutscenes{"AwakenASleepingGiantCutscene"};
    for (const CollectionData* collection : StoryContent::Loaded().game->collections) {
        for (const CollectableLootData* each : collection->collectables) {
            // An animal counts only if a route's goal hands it over; animals that come from
            // elsewhere need no cutscene here.
            if (dynamic_cast<const AnimalData*>(each) &&
                Any(Definitions::All<RouteData>(), [&](const RouteData* route) {
                    return Any(route->goals, [&](const RouteGoalData& goal) { return goal.animal == each; });
                })) {
                EXPECT_TRUE(each->hasCutscene) << each->name;
                cutscenes.push_back(each->cutsceneTemplate);
            }
        }
    }
    // The cutscene named at the start plus five animals from route goals.
    EXPECT_EQ(cutscenes.size(), 6u);
    for (const std::string& name : cutscenes) {
        Instantiate(name, App::OverlayParent()).Destroy();
        EXPECT_THAT(errors.Take(), testing::IsEmpty()) << name;
    }
}

TEST_F(StoryContentTest, EachAreaHasEnemiesAChampionAndABossOfItsOwn) {
    // Gathers for each enemy the types of route where it is met, as an ordinary encounter or as a
    // goal. Being a set, it holds a type once even if the enemy appears on several routes of that
    // type.
    std::map<const EnemyData*, std::set<RouteData::RouteType>> areas;
    for (const RouteData* route : Definitions::All<RouteData>()) {
        for (const EnemyEncounter& each : route->enemies) areas[each.enemy].insert(route->routeType);
        for (const RouteGoalData& goal : route->goals) {
            // A goal may have no enemy, and a null key would be followed in the next loop.
            if (goal.enemy) areas[goal.enemy].insert(route->routeType);
        }
    }
    std::map<RouteData::RouteType, std::map<EnemyData::EnemyType, int>> figures;
    for (const auto& [enemy, types] : areas) {
        // Counts different enemies and not encounters: a normal enemy on three routes of one type
        // adds 1 there, and one met in two types adds 1 to each.
        for (const RouteData::RouteType type : types) ++figures[type][enemy->type];
    }
    // Walks the enum's values and not the map, so a route type without routes is tested too; the
    // lookup then gives 0 and the check fails.
    for (const RouteData::RouteType type : EnumValues<RouteData::RouteType>()) {
        EXPECT_GE(figures[type][EnemyData::EnemyType::Normal], 3) << EnumName(type);
        EXPECT_GE(figures[type][EnemyData::EnemyType::Champion], 1) << EnumName(type);
        EXPECT_GE(figures[type][EnemyData::EnemyType::Boss], 1) << EnumName(type);
    }
    // Counts all defined enemies, including those that no route uses.
    EXPECT_GE(Count(Definitions::All<EnemyData>()), 28);
}

}  // namespace
}  // namespace Tessal
