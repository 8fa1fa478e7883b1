/*
 * Covers the frontier from its menu and leaderboard to the battles fought there. The story's last
 * frontier data carries the chosen frontier and difficulty into a battle, and a win goes through
 * the cloud functions to the board that the menu loads. Some tests feed the board or the battle
 * type directly, while the last one goes through the real scenes and back to the camp.
 * Difficulties are numbered from 0, and a win at difficulty 2 adds 3 to the player's total.
 */
#include <nlohmann/json.hpp>

#include "cloud/Cloud.h"
#include "cloud/transport/FaultyTransport.h"
#include "game/adventure/world/FrontierData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/frontier/FrontierLeaderboardData.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/standalone/StandaloneBattleManager.h"
#include "game/camp/standalone/StandaloneBattleType.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/scenes/SceneName.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class FrontierTest : public StoryTest {
protected:
    static const FrontierData& Frontier() { return Definitions::Get<FrontierData>("divide-frontier"); }
    static const LootData* Medallion() { return &Definitions::Get<LootData>("medallion"); }

    Ref<FrontierMenu> OpenMenu() {
        const Ref<FrontierMenu> menu = Instantiate<FrontierMenu>(App::OverlayParent());
        menu->Initialize(&Frontier());
        // Leaves time for the board's request to be answered as well as for the menu to open.
        RunSeconds(1);
        return menu;
    }

    Ref<FrontierBattleType> Battle(int difficulty) {
        // Has to be set before `Initialize`, since the difficulty reaches the battle type by no
        // other way.
        Story().lastFrontierData = {Frontier().id, difficulty};
        const Ref<FrontierBattleType> battle = Instantiate<FrontierBattleType>("BattleTypes", App::OverlayParent());
        battle->Initialize();
        return battle;
    }

    static std::pair<const LootData*, int> Only(const std::vector<LootInstance>& loot) {
        // This check does not stop the helper; with an empty list, `at(0)` throws and ends the
        // test instead.
        EXPECT_THAT(loot, SizeIs(1));
        return {loot.at(0).lootData, loot.at(0).quantity};
    }
};

TEST_F(FrontierTest, EqualTotalsShareAPlacement) {
    const Ref<FrontierMenu> menu = OpenMenu();
    const auto board = menu->self.GetComponentInChildren<FrontierLeaderboard>();
    FrontierLeaderboardData data;
    // The board is refreshed every 5 minutes, so 200 seconds left means 300 - 200 = 100 seconds
    // since the last update, shown as 1 minute.
    data.expiry = (DateTime::UtcNow() + TimeSpan::FromSeconds(200)).ToIso();
    // Totals 12, 9, 9 and 4 must give placements 0, 1, 1 and 2: a tie shares a place and the next
    // total takes the one right after. Placements count from 0, so the last row reads "# 3". The
    // empty name tests the fallback "Unknown", and the tags in the last name must appear as typed.
    data.leaderboard = {{"a", "Ana", 12}, {"b", "", 9}, {App::UserId(), "Ann", 9}, {"d", "<b>Dee</b>", 4}};
    Story().inventory->AddItem({Medallion(), 7});
    board->OnLoaded(data);
    RunFrames(3);

    std::vector<int> placements;
    for (const auto& entry : menu->self.GetComponentsInChildren<FrontierLeaderboardEntry>()) {
        placements.push_back(entry->Data().placement);
    }
    EXPECT_THAT(placements, ElementsAre(0, 1, 1, 2));
    EXPECT_TRUE(Shows("Unknown"));
    EXPECT_TRUE(Shows("<b>Dee</b>"));
    EXPECT_TRUE(Shows("# 3"));
    EXPECT_TRUE(Shows("Last updated 1 minute ago"));
    EXPECT_TRUE(Shows("7"));
}

TEST_F(FrontierTest, TheUpdateTextCountsBackFromTheNextRefresh) {
    // Builds a board that expires after the given span and returns its text. The age is 5 minutes
    // less the time left, in whole minutes.
    const auto text = [](TimeSpan untilExpiry) {
        FrontierLeaderboardData data;
        data.expiry = (DateTime::UtcNow() + untilExpiry).ToIso();
        return data.UpdateText();
    };
    EXPECT_EQ(text(TimeSpan::FromSeconds(200)), "Last updated 1 minute ago");
    EXPECT_EQ(text(TimeSpan::FromMinutes(5)), "Last updated just now");
    // An expiry 10 seconds past gives 300 + 10 = 310 seconds, so 5 minutes.
    EXPECT_EQ(text(TimeSpan::FromSeconds(-10)), "Last updated 5 minutes ago");
    // 300 - 150 = 150 seconds rounds down to 2 minutes.
    EXPECT_EQ(text(TimeSpan::FromSeconds(150)), "Last updated 2 minutes ago");
    // A phone whose clock is behind the server's.
    EXPECT_EQ(text(TimeSpan::FromMinutes(7)), "Last updated just now");
}

TEST_F(FrontierTest, AWinReachesTheBoardAndAFailedLoadStillOffersBattles) {
    PreparedAccount::ReachLevel(10);
    const Ref<FrontierBattleType> battle = Battle(2);
    battle->GetEnemies();
    battle->OnBattleComplete(true);
    // Gives the reported win time to reach the cloud before the menu asks for the board.
    RunSeconds(1);

    Ref<FrontierMenu> menu = OpenMenu();
    const auto entries = menu->self.GetComponentsInChildren<FrontierLeaderboardEntry>();
    ASSERT_THAT(entries, SizeIs(1));
    EXPECT_EQ(entries[0]->Data().userId, App::UserId());
    EXPECT_EQ(entries[0]->Data().total, 3);
    EXPECT_TRUE(Shows("Last updated just now"));
    menu->Close();
    RunFrames(2);

    *fault = {.effect = NetworkFault::Fail, .route = "/v1/functions"};
    menu = OpenMenu();
    // With the functions failing, only the board goes away; the rest of the menu must still work.
    EXPECT_FALSE(menu->self.GetComponentInChildren<FrontierLeaderboard>()->self.IsActive());
    EXPECT_TRUE(Shows("Start Battle"));
    std::vector<int> started;
    // The subscription object has to live as long as the taps below, so it is kept in a named
    // variable.
    const Subscription starting = CampEvents::OnFrontierStart.Subscribe(
        [&](const FrontierData*, int difficulty) { started.push_back(difficulty); });
    // The menu opens on difficulty 0 and stays open after a start, which lets the test start
    // twice.
    Tap("Start Battle");
    Tap("Deadly");
    EXPECT_EQ(menu->DifficultyId(), 2);
    Tap("Normal");
    Tap("Start Battle");
    // The first start used the opening difficulty, the second came after a switch to "Deadly" (2)
    // and back to "Normal" (0), so both report 0.
    EXPECT_EQ(started, (std::vector<int>{0, 0}));
}

TEST_F(FrontierTest, APlayerWithoutMedallionsMeetsOnlyOrdinaryEnemies) {
    const Ref<FrontierBattleType> battle = Battle(0);
    // Repeats the draw because a single one could miss a champion or boss by luck: 20 draws of 3
    // enemies check 60.
    for (int draw = 0; draw < 20; ++draw) {
        const auto enemies = battle->GetEnemies();
        EXPECT_THAT(enemies, SizeIs(3));
        for (const EnemyData* enemy : enemies) EXPECT_TRUE(enemy->IsNormal());
    }
    // Difficulty 0 pays 1 medallion; difficulty 1 pays 2, as the next test shows.
    EXPECT_EQ(Only(battle->GetForcedLoot()), std::pair(Medallion(), 1));
}

TEST_F(FrontierTest, AChampionOrBossFightsWithoutItsBossEffects) {
    PreparedAccount::ReachLevel(10);
    const Ref<FrontierBattleType> battle = Battle(1);
    const auto enemies = battle->GetBossOrChampion();
    ASSERT_THAT(enemies, SizeIs(1));
    EXPECT_TRUE(enemies[0]->IsBossOrChampion());
    EXPECT_TRUE(enemies[0]->bossEffectsDisabled);
    // Looks up the shared definition by name to prove that the flag was set on a separate copy.
    // Setting it on the definition itself would take the boss effects away in other battles too.
    const auto& original = Definitions::Get<EnemyData>(enemies[0]->name);
    EXPECT_FALSE(original.bossEffectsDisabled);

    // With the hosted levels "0,2,3" for champions and "0,1,3" for bosses.
    battle->chosenEnemies = enemies;
    // The entry for difficulty 1 is added to the player's level 10: a boss gets 10 + 1 = 11 and a
    // champion 10 + 2 = 12. The snail below comes out at 12 as well.
    EXPECT_EQ(battle->GetEnemyLevel(), enemies[0]->IsBoss() ? 11 : 12);
    battle->chosenEnemies = {&Definitions::Get<EnemyData>("snail")};
    EXPECT_EQ(battle->GetEnemyLevel(), 12);
    EXPECT_EQ(Only(battle->GetForcedLoot()), std::pair(Medallion(), 2));
}

TEST_F(FrontierTest, AWonFrontierBattlePaysAndCountsThenReturnsToTheCamp) {
    // The frontier is for players past the tutorials, whose panels would cover the battle.
    PreparedAccount::FinishTutorials();
    // The curriculum is loaded up front and awaited before the battle scene starts.
    Await(App::save->edu->StartLoadingCurriculum(App::save->edu->CurLanguagePairData(), 0));
    // The scene creates its own battle type, so the choice is left in the story rather than passed
    // through the `Battle` helper.
    Story().lastFrontierData = {Frontier().id, 2};
    App::StartFadeToScene(SceneName::StandaloneBattle, true);
    RunUntil([] { return Scenes::ActiveName() == "StandaloneBattle"; });
    const Ref<StandaloneBattleManager> manager = Scenes::FindComponent<StandaloneBattleManager>();
    ASSERT_TRUE(manager);
    // The same manager also serves invasions, so this confirms that the frontier data chose the
    // kind of battle.
    EXPECT_FALSE(manager->OnInvasion());
    RunUntilShown("End Turn");

    // Ends the battle as won without playing it. Completion comes first, as it pays and counts the
    // win; quitting then leads back to the camp.
    AdventureEvents::FireEncounterComplete(true);
    AdventureEvents::FireQuitEncounter();
    RunUntil([] { return Scenes::ActiveName() == "Camp"; });
    // The function answers with a string that itself holds JSON, so it has to be taken out as a
    // string and parsed.
    const Json board =
        Json::parse(Await(App::functions->Call("ombervale-getFrontierLeaderboard", Json::object())).get<std::string>());
    // Stops the test here if the board is empty, before the next line reads its first entry.
    ASSERT_EQ(board.at("leaderboard").size(), 1u);
    EXPECT_EQ(board["leaderboard"][0]["total"], 3);
}

}  // namespace
}  // namespace Tessal
