#include <benchmark/benchmark.h>

#include "SignedIn.h"
#include "apps/common/OpenCloud.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "engine/scene/Scenes.h"
#include "game/core/App.h"
#include "game/core/Game.h"
#include "game/devtools/PreparedAccount.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/platform/shell/Platform.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

using MainQueue::Wait;

/// A player who has just registered, past the platform's tour.
class NewPlayer {
public:
    NewPlayer() {
        Bench::SignIn([this] { Step(); });
        PreparedAccount::BeginStory();
        App::save->user->SetMilestoneComplete(UserSaveData::MilestoneOnboarding);
        App::save->user->nickname = "Ann";
        Wait(App::curriculumManager->LoadTables(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        Wait(PreparedAccount::Store());
    }

    /// Until the scene's first frame has been laid out.
    void Load(const std::string& scene) {
        const Task<> loading = Scenes::Load(scene);
        while (!loading.IsDone()) Step();
        Step();
    }
    void Step() {
        MainQueue::WaitForWorkers();
        game.engine.Step(1.0 / 30);
    }

private:
    Files::TemporaryFolder folder;
    std::unique_ptr<Cloud> cloud = OpenCloud({.dataFolder = folder.Path()});
    Game game{{.dataFolder = folder.Path(), .headless = true}, *cloud};
};

/// Budget: 150 ms each, as for any scene.
void LoadScene(benchmark::State& state, const std::string& scene) {
    NewPlayer player;
    for (auto _ : state) {
        player.Load(scene);
        state.PauseTiming();
        if (scene == "ZazaduvazIziv" && !Scenes::FindComponent<Platform>()) state.SkipWithError("No platform opened");
        player.Load("GameSelect");
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LoadScene, NewGame, std::string("NewGame"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LoadScene, Platform, std::string("ZazaduvazIziv"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LoadScene, Title, std::string("TitleScene"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LoadScene, Adventure, std::string("Adventure"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LoadScene, Camp, std::string("Camp"))->Unit(benchmark::kMillisecond)->Iterations(10);

/// The shell with Home, opened over the title. Budget: 150 ms.
void OpenShell(benchmark::State& state) {
    NewPlayer player;
    player.Load("GameSelect");
    for (auto _ : state) {
        const auto shell = Instantiate<Platform>(Scenes::Root());
        shell->InitializeFromTitleScreen();
        player.Step();
        state.PauseTiming();
        shell->Destroy();
        player.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenShell)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace Tessal
