#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/AvatarSaveData.h"

namespace Tessal {
namespace {

/// Goes back and forth between two looks, so that their parts are loaded. With an argument of 1 it also draws them.
void RebuildAvatar(benchmark::State& state) {
    const Files::TemporaryFolder data;
    Engine engine(Game::WithIdentity({.dataFolder = data.Path(), .headless = true, .width = 540, .height = 960}));
    Game::LoadDefinitions();
    const Ref<Avatar> avatar = Instantiate<Avatar>(Scenes::Root());
    avatar->self.SetScreenPosition({540, 700});

    const auto look = std::make_shared<AvatarSaveData>();
    avatar->Initialize(look, false);
    const auto change = [&](bool draw) {
        look->hairId = 1 - look->hairId;
        look->epidermisColorId = 7 - look->epidermisColorId;
        avatar->UpdateAvatar(true);
        engine.Step(1.0 / 60);
        if (draw) engine.Draw();
    };
    for (int i = 0; i < 2; ++i) change(true);

    for (auto _ : state) change(state.range(0) == 1);
    state.SetLabel("goal: under 10 ms");
}
BENCHMARK(RebuildAvatar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessal
