#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "SignedIn.h"
#include "apps/common/OpenCloud.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/Game.h"
#include "game/devtools/PreparedAccount.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using MainQueue::Wait;

/// A signed-in game whose records are as large as those of a player who has finished the story and the course.
class FinishedStory {
public:
    FinishedStory() {
        Bench::SignIn([this] { Step(); });
        PreparedAccount::BeginStory();
        PreparedAccount::FinishTutorials();
        PreparedAccount::ReachLevel(40);

        const CardAdventureState& story = *App::StoryState();
        for (int quest = 0; quest < 56; ++quest) {
            story.questLog->CompleteQuest(quest);
            for (const char* stage : {"start", "complete"}) {
                story.conversationLog->SetConversationComplete(quest % 7,
                                                               fmt::format("{}-quest-number-{}", stage, quest));
            }
        }
        for (int route = 0; route < 20; ++route) story.milestones->SetRouteFound(route);
        for (int copy = 0; copy < 300; ++copy) story.cardLibrary->AddCard(copy % 60);
        for (const LootData* loot : Definitions::All<LootData>()) story.inventory->AddGenericLoot({{loot, 1}});
        Wait(App::save->starPass->SyncLevelRewards());

        Wait(App::curriculumManager->LoadTables(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        for (const auto& card : App::curriculumManager->allFlashCards) {
            for (int answer = 0; answer < 5; ++answer) CurEducationState().AddAnswer(*card, true, true);
        }
        App::save->SaveEdu();
        Wait(PreparedAccount::Store());
        Wait(App::save->LoadOrCreateAll(true));
    }

private:
    void Step() {
        MainQueue::WaitForWorkers();
        game.engine.Step(1.0 / 30);
    }

    Files::TemporaryFolder folder;
    std::unique_ptr<Cloud> cloud = OpenCloud({.dataFolder = folder.Path()});
    Game game{{.dataFolder = folder.Path(), .headless = true}, *cloud};
};

/// The main thread's share. Budget: 1 ms.
void SaveTickOfAFinishedStory(benchmark::State& state) {
    const FinishedStory story;
    for (auto _ : state) {
        CurEducationState().AddAnswer(*App::curriculumManager->allFlashCards.front(), true, true);
        App::save->SaveGame();
        App::save->SaveEdu();
        App::save->SaveUser();
        App::save->ProcessSaves();
        state.PauseTiming();
        Wait(PreparedAccount::Store());
        state.ResumeTiming();
    }
}
BENCHMARK(SaveTickOfAFinishedStory)->Unit(benchmark::kMillisecond)->Iterations(200);

/// Budget: 50 ms.
void LoadAllRecords(benchmark::State& state) {
    const FinishedStory story;
    for (auto _ : state) Wait(App::save->LoadOrCreateAll(true));
}
BENCHMARK(LoadAllRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
}  // namespace Tessal
