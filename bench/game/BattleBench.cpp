#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "SignedIn.h"
#include "apps/common/OpenCloud.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/Random.h"
#include "engine/time/FrameTrace.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/hand/DiscardCardsView.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/QuestionAnswerPhase.h"
#include "game/core/App.h"
#include "game/core/Game.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/devtools/PreparedAccount.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using MainQueue::Wait;
using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 30;

/// A signed-in player on a run, with the course loaded, who fights the route's two champions and its boss in one
/// encounter. Every frame's logic is timed; headless, every `drawEvery`th frame is also drawn, in software, untimed.
class BusiestBattle {
public:
    /// Drawn, the battle is in a window of a small phone's size, and each frame's time includes its drawing.
    explicit BusiestBattle(bool drawn = false, int drawEvery = 0) : drawn(drawn), drawEvery(drawEvery) {
        Bench::SignIn([this] { Step(); });
        PreparedAccount::BeginStory();
        PreparedAccount::FinishTutorials();
        PreparedAccount::ReachLevel(12);
        Wait(App::curriculumManager->LoadTables(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        Random::Seed(5);
    }

    /// Plays the encounter to its end, answering four questions in five rightly.
    void Play() {
        const RouteData* route = &Definitions::Get<RouteData>("emerald-acres");
        auto run = std::make_shared<AdventureState>();
        run->Initialize(route->id, 0, App::StoryState()->hero->MaxHealth());
        run->StartAdventure();
        // The set-up is one frame of its own, under the cover.
        MainQueue::WaitForWorkers();
        const auto setUpStart = Clock::now();
        const Ref<BattleEncounter> encounter = Instantiate<BattleEncounter>("Battle", Scenes::Root());
        encounter->InitializeMapNodeBattle(
            BattleEncounter::BattleType::Map, route,
            {&Definitions::Get<EnemyData>("timberking"), &Definitions::Get<EnemyData>("crawdaddy"),
             &Definitions::Get<EnemyData>("odys")},
            true, -1);
        setUp = std::chrono::duration<double, std::milli>(Clock::now() - setUpStart).count();
        if (drawn) {
            // Drawn, the rest of the set-up's frame counts with it: its drawing rasterises the battle's pictures, and
            // the player sees only the cover over them.
            action = "the rest of the set-up's frame";
            Step();
            setUp += frames.back();
            frames.pop_back();
            repainted.pop_back();
        }
        const Ref<CardSelectPhase> turn = encounter->GetBattleManager()->cardSelectPhase;
        watchedTurn = turn;

        int answers = 0;
        while (!encounter->IsOver() && frames.size() < 200000) {
            Step();
            if (!turn->TurnActive() || ++idleFrames < 12) continue;
            idleFrames = 0;
            if (const auto view = Scenes::FindComponent<DiscardCardsView>(); view && !view->complete) {
                for (int i = 0; i < view->numCardsToDiscard; ++i) view->cards[i]->Select();
                action = "the bench discarded";
                view->DiscardCards();
                continue;
            }
            if (cardInPlay && Contains(turn->cardControllers, cardInPlay)) continue;
            cardInPlay = FirstOrNull(turn->cardControllers,
                                     [](const Ref<BattleCardController>& card) { return card->EnoughResources(); });
            if (!cardInPlay) {
                action = "the bench ended the turn";
                turn->EndPlayerTurn();
                continue;
            }
            action = "the bench chose a card";
            AdventureEvents::FireCardChosen(cardInPlay);
            Step();
            action = "the bench answered";
            const auto& question = encounter->GetBattleManager()->questionAnswerPhase->questionManager->curQuestion;
            EduEvents::FireQuestionAnswered(question, ++answers % 5 != 0, true);
        }
        for (int frame = 0; frame < 150; ++frame) Step();
        won = encounter->encounterSuccess;
        watchedTurn = {};
        encounter->Destroy();
        Step();
    }

    std::vector<double> frames;
    /// Drawn, the part of the screen that each frame painted, 0 to 1.
    std::vector<double> repainted;
    /// With FrameTrace on, a line for each frame: its times, logic, events and drawing's parts, what it repainted,
    /// and what happened in it.
    std::vector<std::string> traces;
    /// The frames in which cards joined the hand, and how many joined in each.
    std::vector<double> dealFrames;
    std::vector<int> dealtInFrame;
    double setUp = 0;
    bool won = false;

private:
    static double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

    void Step() {
        MainQueue::WaitForWorkers();
        const std::size_t handBefore = watchedTurn ? watchedTurn->cardControllers.size() : 0;
        const auto start = Clock::now();
        game.engine.Step(FrameSeconds);
        const auto stepped = Clock::now();
        const int draws = game.engine.DrawCount();
        auto handled = stepped;
        if (drawn) {
            // As the window's own loop does: its events first, then the frame.
            QGuiApplication::processEvents();
            handled = Clock::now();
            game.engine.Draw();
        }
        const auto end = Clock::now();
        frames.push_back(Ms(end - start));
        if (watchedTurn && watchedTurn->cardControllers.size() > handBefore) {
            dealFrames.push_back(frames.back());
            dealtInFrame.push_back(static_cast<int>(watchedTurn->cardControllers.size() - handBefore));
        }
        if (drawn) repainted.push_back(game.engine.DrawCount() == draws ? 0 : game.engine.RepaintedShare());
        if (FrameTrace::IsOn()) {
            const FrameTrace::Frame trace = game.engine.TraceOfFrame();
            traces.push_back(fmt::format(
                "{}\t{:.6f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.3f}\t{:.2f}\t{}\t{}\t{}{}{}",
                traces.size(), std::chrono::duration<double>(start.time_since_epoch()).count(), frames.back(),
                Ms(stepped - start), Ms(handled - stepped), trace.polishMs, trace.syncMs, trace.renderMs, trace.flushMs,
                drawn ? repainted.back() : 0, trace.layers, trace.rastersMade, trace.collected ? 1 : 0, action,
                action.empty() || trace.notes.empty() ? "" : "; ", trace.notes));
            action.clear();
        }
        if (drawEvery > 0 && ++undrawn == drawEvery) {
            undrawn = 0;
            game.engine.Draw();
        }
    }

    const bool drawn;
    const int drawEvery;
    int undrawn = 0;

    Files::TemporaryFolder folder;
    std::unique_ptr<Cloud> cloud = OpenCloud({.dataFolder = folder.Path()});
    Game game{{.dataFolder = folder.Path(), .headless = !drawn, .width = 540, .height = 960}, *cloud};
    Ref<BattleCardController> cardInPlay;
    Ref<CardSelectPhase> watchedTurn;
    int idleFrames = 0;
    std::string action;
};

/// With TESSAL_BENCH_FRAMES set to a file, a drawn battle's frames are traced into it, a line each. A frame's start
/// is in seconds of the monotonic clock, which `perf record -k mono` also uses, so that samples can be told by frame.
void TraceFramesIfAsked() {
    if (std::getenv("TESSAL_BENCH_FRAMES")) FrameTrace::SetOn(true);
}

void WriteTraces(const std::vector<std::string>& traces) {
    const char* path = std::getenv("TESSAL_BENCH_FRAMES");
    if (!path) return;
    std::ofstream file(path);
    file << "frame\tstart\tms\tlogic\tevents\tpolish\tsync\trender\tflush\trepainted\tlayers\trasters\tcollected\tnotes"
            "\n";
    for (const std::string& line : traces) file << line << '\n';
}

/// The frames in which cards joined the hand: how many, the most cards in one, their median and their slowest.
void CountDeals(benchmark::State& state, const BusiestBattle& battle) {
    std::vector<double> deals = battle.dealFrames;
    if (deals.empty()) return;
    std::ranges::sort(deals);
    state.counters["deal_frames"] = static_cast<double>(deals.size());
    state.counters["most_dealt_in_a_frame"] = *std::ranges::max_element(battle.dealtInFrame);
    state.counters["deal_median_ms"] = deals[deals.size() / 2];
    state.counters["deal_max_ms"] = deals.back();
}

/// Goals: 99% of frames under 2 ms and none over 16 ms, dealing a hand included; at least 100 times real time.
void PlayTheBusiestBattle(benchmark::State& state) {
    BusiestBattle battle;
    for (auto _ : state) {
        battle.frames.clear();
        battle.dealFrames.clear();
        battle.dealtInFrame.clear();
        battle.Play();
    }
    CountDeals(state, battle);
    std::vector<double> frames = battle.frames;
    state.counters["slowest_frame"] = static_cast<double>(std::ranges::max_element(frames) - frames.begin());
    std::ranges::sort(frames);
    double total = 0;
    for (const double frame : frames) total += frame;
    state.counters["won"] = battle.won ? 1 : 0;
    state.counters["set_up_ms"] = battle.setUp;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["times_real_time"] = static_cast<double>(frames.size()) * FrameSeconds * 1000 / total;
    state.SetLabel("goal: p99 under 2 ms, max under 16 ms, 100 times real time");
}
BENCHMARK(PlayTheBusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same battle drawn by the software renderer at 540x960, each frame's logic and drawing timed together. Qt
/// starts once in a process, so this runs alone, with a display: `--benchmark_filter=DrawTheBusiestBattle`.
/// Goal: 60 frames a second, which leaves 16.7 ms a frame. Beside the frames it prints the part of the screen that a
/// frame repaints on average, and the share of the late frames that repaint 30% of it or more.
void DrawBusiestBattle(benchmark::State& state, bool inSoftware) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("Needs a display: run it under xvfb-run, or with DISPLAY set");
    if (QGuiApplication::instance() && QGuiApplication::platformName() == "offscreen") {
        return state.SkipWithError("Qt has already started without a window: run this on its own");
    }
    // The game would choose the software renderer where OpenGL is drawn by the processor.
    setenv(inSoftware ? "QT_QUICK_BACKEND" : "TESSAL_RENDERER", inSoftware ? "software" : "gpu", 1);
    TraceFramesIfAsked();
    BusiestBattle battle(true);
    for (auto _ : state) {
        battle.frames.clear();
        battle.repainted.clear();
        battle.traces.clear();
        battle.dealFrames.clear();
        battle.dealtInFrame.clear();
        battle.Play();
    }
    WriteTraces(battle.traces);
    CountDeals(state, battle);
    // A late frame that repaints much of the screen was costly to draw; one that repaints little waited for a core.
    constexpr double Late = 1000.0 / 60;
    constexpr double Much = 0.3;
    double repainted = 0;
    std::ptrdiff_t lateAndMuch = 0;
    for (std::size_t i = 0; i < battle.frames.size(); ++i) {
        repainted += battle.repainted[i];
        if (battle.frames[i] > Late && battle.repainted[i] >= Much) ++lateAndMuch;
    }
    std::vector<double> frames = battle.frames;
    std::ranges::sort(frames);
    double total = 0;
    for (const double frame : frames) total += frame;
    const auto late = std::ranges::count_if(frames, [](double frame) { return frame > Late; });
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["set_up_ms"] = battle.setUp;
    state.counters["fps"] = static_cast<double>(frames.size()) * 1000 / total;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["over_16.7_ms"] = static_cast<double>(late) / static_cast<double>(frames.size());
    state.counters["repainted_pct"] = repainted * 100 / static_cast<double>(frames.size());
    state.counters["late_repainting_30pct"] =
        late > 0 ? static_cast<double>(lateAndMuch) / static_cast<double>(late) : 0;
    state.SetLabel(inSoftware ? "goal: 60 frames a second"
                              : "OpenGL as Qt chooses it, to set against the software renderer");
}

void DrawTheBusiestBattle(benchmark::State& state) {
    DrawBusiestBattle(state, true);
}
BENCHMARK(DrawTheBusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same drawn by OpenGL, which where there is no GPU is drawn by the processor: what the game would cost there had
/// it not chosen the software renderer. Run on its own: `--benchmark_filter=OpenGlDrawsTheBusiestBattle`.
void OpenGlDrawsTheBusiestBattle(benchmark::State& state) {
    DrawBusiestBattle(state, false);
}
BENCHMARK(OpenGlDrawsTheBusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A line of /proc/self/status, in MB: "VmRSS" is the memory the process holds now, "VmHWM" the most it has held.
double ProcessMB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// Goals: the process never holds 200 MB, and after 100 battles it holds within 5% of what it did after 10. Each
/// battle is drawn in software at 540x960 once a second of play, so that what drawing keeps counts too.
void MemoryOverAHundredBattles(benchmark::State& state) {
    constexpr int DrawEvery = 30;
    BusiestBattle battle(false, DrawEvery);
    double afterTen = 0;
    int won = 0;
    for (auto _ : state) {
        for (int played = 1; played <= 100; ++played) {
            battle.frames.clear();
            battle.Play();
            won += battle.won ? 1 : 0;
            if (played == 10) afterTen = ProcessMB("VmRSS");
        }
    }
    const double afterHundred = ProcessMB("VmRSS");
    state.counters["won"] = won;
    state.counters["after_10_MB"] = afterTen;
    state.counters["after_100_MB"] = afterHundred;
    state.counters["growth_pct"] = (afterHundred / afterTen - 1) * 100;
    state.counters["peak_MB"] = ProcessMB("VmHWM");
    state.SetLabel("goal: peak under 200 MB, growth from 10 to 100 battles under 5%");
}
BENCHMARK(MemoryOverAHundredBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tessal
