/*
 * Tests the invasions of the camp from three sides: the log that records won waves, the menu that
 * shows them and the battle that fights the pending one. The fixture opens a menu, lets it run for
 * half a second and reads texts and sprites from its scene objects, so the checks see what is on
 * screen. Rows run from the last wave at the top to the first at the bottom; wave ids count from
 * 0, the shown numbers from 1. Log, menu and wall clock work together, so tests about arrival
 * times set the clock before they record a win or open the menu.
 */
#include "game/adventure/world/InvasionData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/camp/standalone/StandaloneBattleType.h"
#include "game/core/events/CampEvents.h"
#include "game/devtools/GameSettings.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;

class InvasionTest : public StoryTest {
protected:
    static const InvasionData& Invasion() { return Definitions::Get<InvasionData>("scout-invasion"); }
    static InvasionLog& Log() { return *Story().invasionLog; }

    /// The rows from the top of the menu down: their numbers and descriptions.
    std::vector<std::string> OpenRows(const InvasionData& invasion = Invasion()) {
        // Each call builds a new menu, so the rows show the log and clock as they are now; the
        // menu of an earlier call goes first.
        if (menu) menu->Destroy();
        menu = Instantiate<InvasionMenu>(App::OverlayParent());
        menu->Initialize(&invasion);
        RunSeconds(0.5);
        std::vector<std::string> rows;
        for (const Ref<WaveSummary>& row : menu->self.GetComponentsInChildren<WaveSummary>()) {
            rows.push_back(Text(row->self, "waveNumberText") + ": " + Text(row->self, "waveDescription"));
        }
        return rows;
    }

    /// What the enemies' plates of each row show, from the top of the menu down.
    std::vector<std::vector<std::string>> OpenIcons(const InvasionData& invasion) {
        OpenRows(invasion);
        std::vector<std::vector<std::string>> rows;
        for (const Ref<WaveSummary>& row : menu->self.GetComponentsInChildren<WaveSummary>()) {
            rows.emplace_back();
            for (const Ref<WaveEnemyIcon>& icon : row->self.GetComponentsInChildren<WaveEnemyIcon>()) {
                // A locked wave still has its icons, but their sprites have an empty name, so a
                // hidden enemy appears here as an empty string.
                rows.back().push_back(Image(icon->self).GetSprite().name);
            }
        }
        return rows;
    }

    // Returns the first match in depth-first order and never the row itself. A missing name
    // throws, so a renamed object fails the test with its id.
    static SceneObject Find(const SceneObject& row, const char* id) {
        for (const SceneObject& child : Descendants(row)) {
            if (child.Name() == id) return child;
        }
        throw std::logic_error(std::string("No ") + id);
    }
    static std::string Text(const SceneObject& row, const char* id) {
        // The type needs its namespace here, because inside the class the plain name means this
        // function.
        return Find(row, id).As<Tessal::Text>().GetText();
    }
    // Lists everything below the object, each parent before its own children: for children A and
    // C, with B under A, the result is A, B, C.
    static std::vector<SceneObject> Descendants(const SceneObject& object) {
        std::vector<SceneObject> found;
        for (const SceneObject& child : object.Children()) {
            found.push_back(child);
            for (const SceneObject& below : Descendants(child)) found.push_back(below);
        }
        return found;
    }

    // Records a win straight in the log, without a battle or a check that the wave was open. The
    // clock at the time of the call decides when the next wave arrives.
    void Win(int waveId) {
        Log().Set(Invasion().id, waveId);
        Log().SetWaveComplete(Invasion().id, waveId);
        Log().Reset();
    }

    // The menu opened last; tests reach its rows through this after OpenRows or OpenIcons.
    Ref<InvasionMenu> menu;
};

// The next wave comes at 10:00 local time on the calendar day after the win, however long that is:
// a win at 23:50 waits 10 hours 10 minutes, one at 0:30 waits 33 hours 30 minutes.
TEST_F(InvasionTest, TheNextWaveIsReadyTheMorningAfterAWin) {
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Locked", "Wave 2: Locked", "Wave 1: Ready to fight!"));
    // Taken before the first win and read after each one, so it must stay the live record of the
    // invasion.
    const auto state = Log().GetInvasion(Invasion().id);

    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 10, 23, 50));
    Win(0);
    EXPECT_EQ(state->NextWaveDate(), DateTime(DateTime::Zone::Local, 2026, 3, 11, 10));
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 11, 8, 30));
    // Hours are rounded down: at 8:30 there are 90 minutes left, shown as 1 hour. At 9:10 the 50
    // minutes left would give 0, so the wording changes instead.
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Locked", "Wave 2: Arrives in 1 hour", "Wave 1: Complete"));
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 11, 9, 10));
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Locked", "Wave 2: Arrives in under an hour", "Wave 1: Complete"));
    // The exact time of arrival already counts as arrived.
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 11, 10));
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Locked", "Wave 2: Ready to fight!", "Wave 1: Complete"));

    // A win just after midnight waits for the morning of the next day.
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 12, 0, 30));
    Win(1);
    EXPECT_EQ(state->NextWaveDate(), DateTime(DateTime::Zone::Local, 2026, 3, 13, 10));
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Arrives in 33 hours", "Wave 2: Complete", "Wave 1: Complete"));

    // No wave follows the last one, so winning it must leave the stored arrival time as it was.
    const std::int64_t waiting = state->nextWave;
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 14, 12));
    Win(2);
    EXPECT_TRUE(Log().IsInvasionComplete(Invasion().id));
    EXPECT_EQ(state->nextWave, waiting);
    EXPECT_THAT(OpenRows(), ElementsAre("Wave 3: Complete", "Wave 2: Complete", "Wave 1: Complete"));
    EXPECT_EQ(Log().NumWavesComplete(), 3);
}

TEST_F(InvasionTest, AnOpenWaveShowsItsEnemiesPicturesAndALockedOneHidesThem) {
    for (const InvasionData* invasion : Definitions::All<InvasionData>()) {
        SCOPED_TRACE(invasion->name);
        const auto& waves = invasion->waves;
        // The icons stand in the reverse order of the wave's enemy list, hence the reverse
        // iterators.
        const auto pictures = [](const InvasionWaveData* wave) {
            std::vector<std::string> icons;
            for (auto enemy = wave->enemies.rbegin(); enemy != wave->enemies.rend(); ++enemy) {
                EXPECT_TRUE((*enemy)->icon.Exists()) << (*enemy)->name;
                icons.push_back((*enemy)->icon.name);
            }
            return icons;
        };

        auto rows = OpenIcons(*invasion);
        // Stops here on a mismatch, since the checks below index the waves by row.
        ASSERT_EQ(rows.size(), waves.size());
        EXPECT_EQ(rows.back(), pictures(waves.front()));
        // Covers all rows but the bottom one, which is the open first wave. Row i shows wave size
        // - 1 - i: of three waves, row 0 shows wave 2. A locked row must keep one blank icon for
        // each enemy.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            EXPECT_EQ(rows[i], std::vector<std::string>(waves[waves.size() - 1 - i]->enemies.size()));
        }

        // The setting is global, so it is turned back off before the next invasion opens with its
        // waves locked.
        App::settings->allInvasionWavesUnlocked = true;
        rows = OpenIcons(*invasion);
        App::settings->allInvasionWavesUnlocked = false;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], pictures(waves[waves.size() - 1 - i]));
    }
}

TEST_F(InvasionTest, WinningAWaveTwiceCountsItOnce) {
    Win(0);
    Win(0);
    EXPECT_THAT(Log().GetInvasion(Invasion().id)->completedWaves, ElementsAre(0));
}

TEST_F(InvasionTest, OnlyTheReadyRowStartsItsWave) {
    OpenRows();
    const InvasionData* started = nullptr;
    int startedWave = -1;
    const Subscription subscription = CampEvents::OnInvasionWaveStart.Subscribe(
        [&](const InvasionData* invasion, int waveId) { started = invasion, startedWave = waveId; });
    // With three waves, row 1 is the locked second wave and row 2 the ready first one, whose id is
    // 0.
    const auto rows = menu->self.GetComponentsInChildren<WaveSummary>();
    Tap(Find(rows.at(1)->self, "battleButton"));
    EXPECT_EQ(started, nullptr);
    Tap(Find(rows.at(2)->self, "battleButton"));
    EXPECT_EQ(started, &Invasion());
    EXPECT_EQ(startedWave, 0);
}

TEST_F(InvasionTest, APendingWaveIsForgottenWhenTheGameIsClosed) {
    // Only marks the wave as pending. That mark must not survive saving and loading, after which
    // both ids are back at -1.
    Log().Set(Invasion().id, 1);
    EXPECT_TRUE(Story().OnInvasion());
    App::save->SaveGame();
    Store();
    Load();
    EXPECT_EQ(Log().nodeId, -1);
    EXPECT_EQ(Log().waveId, -1);
    EXPECT_FALSE(Story().OnInvasion());
}

TEST_F(InvasionTest, TheWaveBattleFightsThePendingWaveAndRecordsOnlyAWin) {
    PreparedAccount::ReachLevel(10);
    // Takes one wave from pending to the return to camp. The wave is set first, because the battle
    // takes its enemies, node and level from the pending wave. Won or lost, nothing may be pending
    // afterwards.
    const auto fight = [](int waveId, bool won) {
        Log().Set(Invasion().id, waveId);
        const Ref<InvasionBattleType> battle = Instantiate<InvasionBattleType>("BattleTypes", App::OverlayParent());
        battle->Initialize();
        EXPECT_EQ(battle->GetEnemies(), Invasion().GetWave(waveId)->enemies);
        EXPECT_EQ(battle->GetRegionNodeData(), &Invasion());
        EXPECT_EQ(battle->GetEnemyLevel(), 10 + Invasion().GetWave(waveId)->levelAdvantage);
        battle->OnBattleComplete(won);
        battle->OnReturnToCamp();
        battle->Destroy();
        EXPECT_FALSE(Story().OnInvasion());
        return battle->GetForcedLoot();
    };

    fight(0, false);
    EXPECT_EQ(Log().NumWavesComplete(), 0);
    const auto loot = fight(1, true);
    // Only wave 1 is listed: the lost wave 0 left no record, and the log accepts a later wave
    // without the earlier one.
    EXPECT_THAT(Log().GetInvasion(Invasion().id)->completedWaves, ElementsAre(1));
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0].lootData, &Definitions::Get<LootData>("gold"));
    EXPECT_EQ(loot[0].quantity, 60);
}

}  // namespace
}  // namespace Tessal
