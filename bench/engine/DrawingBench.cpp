/*
 * Measures the engine without a window, keeping the parts of a frame apart: stepping alone,
 * working out poses alone, and stepping together with drawing. The benchmarks that draw frame
 * after frame draw one before the clock starts, while the one for a battle's first frame times
 * exactly that, along with creating the battle.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Text.h"
#include "engine/world/Figure.h"
#include "engine/world/Skeleton.h"

namespace Tessal {
namespace {

/// A headless engine, which draws in software at 540 by 960.
struct Offscreen {
    void Step() { engine.Step(1.0 / 60); }
    void StepAndDraw() {
        Step();
        engine.Draw();
    }

    // Declared before the engine, which is given this folder, so that it is destroyed after it.
    Files::TemporaryFolder data;
    Engine engine{
        {.dataFolder = data.Path(), .headless = true, .templateFolders = {Files::InProject("tests/templates")}}};
};

void AddTenHeroes() {
    const Rig rig("avatar/avatar");
    for (int i = 0; i < 10; ++i) {
        const auto hero = Instantiate("BenchFigure", Scenes::Root()).As<Skeleton>();
        hero.SetRig(rig);
        hero.SetSkins(rig.SkinNames());
        hero.Play("run-battle", true);
        // Three to a row: hero 7 stands in column 1 of row 2, at 540, 950.
        hero.SetScreenPosition({200.f + static_cast<float>(i % 3) * 340, 50.f + static_cast<float>(i / 3) * 450});
    }
}

void TenSkeletonsLogic(benchmark::State& state) {
    Offscreen screen;
    AddTenHeroes();
    for (auto _ : state) screen.Step();
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(TenSkeletonsLogic)->Unit(benchmark::kMicrosecond);

/// A skeleton's frame only moves its clock; the pose is worked out as it is drawn. This is that part of the drawing.
void TenSkeletonsPosed(benchmark::State& state) {
    Offscreen screen;
    const Rig rig("avatar/avatar");
    const RigData& data = rig.Data();
    std::vector<Figure> figures(10, Figure(rig));
    for (Figure& figure : figures) {
        figure.SetSkins(rig.SkinNames());
        figure.animator.Play(data, data.GetAnimation("run-battle"), true);
    }
    RigPose pose;
    for (auto _ : state) {
        for (Figure& figure : figures) {
            figure.animator.Advance(1.f / 60);
            figure.animator.Sample(data, pose);
            // Keeps the compiler from dropping the sampling, whose result nothing else reads.
            benchmark::DoNotOptimize(pose.bones.data());
        }
    }
    state.SetLabel("goal: with TenSkeletonsLogic, under 1 ms");
}
BENCHMARK(TenSkeletonsPosed)->Unit(benchmark::kMicrosecond);

void TenSkeletonsDrawn(benchmark::State& state) {
    Offscreen screen;
    AddTenHeroes();
    // One frame is drawn untimed, so that the cost of a first drawing stays out of the figure.
    screen.StepAndDraw();
    for (auto _ : state) screen.StepAndDraw();
}
BENCHMARK(TenSkeletonsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BattleFirstDrawn(benchmark::State& state) {
    Offscreen screen;
    for (auto _ : state) {
        Instantiate("BenchBattle", Scenes::Root());
        screen.StepAndDraw();
    }
}
// Held to one iteration: another would add a second battle to the scene, and its drawing would no
// longer be the first.
BENCHMARK(BattleFirstDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// The scenery pans, so every pixel is drawn in every frame.
void BattleDrawn(benchmark::State& state) {
    Offscreen screen;
    const SceneObject place = Instantiate("BenchBattle", Scenes::Root()).Children().front();
    place.OffsetTo({200, 0}, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
    screen.StepAndDraw();
    for (auto _ : state) screen.StepAndDraw();

    // On Linux ru_maxrss is in KiB and is the peak of the whole process, so benchmarks that ran
    // earlier in it count too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["processPeakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetLabel("goal: under 16 ms and 200 MB");
}
BENCHMARK(BattleDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

void LabelFitted(benchmark::State& state) {
    Offscreen screen;
    const auto label = Instantiate("DrawnBoard", Scenes::Root()).Children().at(1).As<Text>();
    int number = 0;
    for (auto _ : state) {
        // The number goes up on each pass, so the label never gets the same text twice.
        label.SetText("Deal <b>" + std::to_string(++number) + "</b> damage and draw a card");
        benchmark::DoNotOptimize(label.FontSize());
    }
}
BENCHMARK(LabelFitted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessal
