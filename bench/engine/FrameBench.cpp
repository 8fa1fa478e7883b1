/*
 * Times one logic step of a headless engine, with nothing drawn, while 200 endless tweens and 200
 * waiting routines are alive.
 */
#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace Tessal {
namespace {

void FrameWith200TweensAnd200Routines(benchmark::State& state) {
    const Files::TemporaryFolder data;
    Engine engine({.dataFolder = data.Path(), .headless = true});
    for (int i = 0; i < 200; ++i) {
        const SceneObject object = Scenes::Root().AddChild();
        const Tween tween = i % 2 ? object.FadeTo(0, 1) : object.MoveLocalTo({100, 100}, 1);
        tween.SetLoops(Tween::Forever, LoopType::Yoyo);
        // At 1e9 seconds the delay far outlasts the run, so each routine stays pending throughout.
        object.AddComponent<Component>()->DelaySeconds(1e9f, [] {});
    }
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetLabel("goal: under 100 us");
}
BENCHMARK(FrameWith200TweensAnd200Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessal
