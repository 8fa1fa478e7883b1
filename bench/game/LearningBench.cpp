#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "SignedIn.h"
#include "apps/common/OpenCloud.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "game/core/App.h"
#include "game/core/Game.h"
#include "game/devtools/PreparedAccount.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/LanguageContentMenu.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/progress/FlashCardState.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using MainQueue::Wait;

constexpr int CardsPerTopic = 10;
constexpr int TopicsPerUnit = 10;

/// A course of `cards` cards in the published format, with texts as long as the bundled courses' longest.
struct CourseFiles {
    explicit CourseFiles(int cards) {
        units = "id\torder\tname\tdescription\ticon\n";
        packs =
            "id\tunit\torder\tname\tdescription\tmultiple choice\ttrue or false\tword builder\ttracing\t"
            "speak with target text\ttext in native script\tsecond text in native script\n";
        cards_ =
            "id\ttopic\torder\tnative text\tnative context\ttarget text\tsecond text\ttarget context\t"
            "spoken text\talternative 1\talternative 2\talternative 3\talternative 4\n";
        const int topics = cards / CardsPerTopic;
        for (int unit = 0; unit * TopicsPerUnit < topics; ++unit) {
            units += fmt::format("{}\t{}\tUnit {}\tWords and sentences for everyday life.\twaving-hand\n", unit + 1,
                                 unit, unit + 1);
        }
        for (int topic = 0; topic < topics; ++topic) {
            packs += fmt::format(
                "{}\t{}\t{}\tTopic {}\tA word on how these are said.\\nAnd one more line.\t1\t1\t1\t0\t1"
                "\t1\t1\n",
                topic + 1, topic / TopicsPerUnit + 1, topic % TopicsPerUnit, topic + 1);
        }
        for (int card = 0; card < cards; ++card) {
            cards_ += fmt::format(
                "{}\t{}\t{}\tthe little house number {}\tformal\tla casita número {}\t\t\t\t"
                "la casa pequeña {}\t\t\t\n",
                card + 1, card / CardsPerTopic + 1, card % CardsPerTopic, card, card, card);
        }
    }

    Curriculum Read() const {
        Curriculum course;
        course.ReadUnits(units, "Units.txt");
        course.ReadPacks(packs, "Packs.txt", 0);
        course.ReadCards(cards_, "Cards.txt");
        course.CleanUp();
        return course;
    }

    std::string units;
    std::string packs;
    std::string cards_;
};

/// The parse alone, of 5,000 cards within the 30 ms of a whole load.
void ReadCourse(benchmark::State& state) {
    const CourseFiles files(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(files.Read());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadCourse)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(5000)->Complexity();

/// A signed-in learner, with a course of the given size in place of the loaded one.
class Learner {
public:
    explicit Learner(int cards) {
        Bench::SignIn([this] { Step(); });
        Wait(App::curriculumManager->LoadTables(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        if (cards > 0) static_cast<Curriculum&>(*App::curriculumManager) = CourseFiles(cards).Read();
    }

    /// Every card met: half of them complete and due again, the others still learned. The focus is the middle unit.
    void AnswerEveryCard() const {
        const auto& course = *App::curriculumManager;
        const auto restedSince = DateTime::Now().AddDays(-5).ToBinary();
        for (std::size_t i = 0; i < course.allFlashCards.size(); ++i) {
            FlashCardState card(course.allFlashCards[i]->id);
            const bool learned = i % 2 == 0;
            card.answerString = learned ? "111111" : "010";
            card.completed = learned;
            card.lastAnswered = restedSince;
            CurEducationState().AddFlashCardState(std::move(card));
        }
        std::vector<int> focus;
        for (const auto& topic : course.allUnitData[course.allUnitData.size() / 2]->categories)
            focus.push_back(topic->id);
        CurEducationState().curCategoryIds = focus;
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

/// From the embedded backend, through the storage client, as a learner who switches to the course. Budget: 30 ms.
void LoadCourse(benchmark::State& state) {
    const Learner learner(0);
    const CourseFiles files(static_cast<int>(state.range(0)));
    const std::string stem =
        Files::InProject("build/content/buckets/courses/") + "Bench" + std::to_string(getpid()) + "EnglishSpanish";
    const struct Published {
        explicit Published(const std::string& stem, const CourseFiles& files) : stem(stem) {
            Files::Write(stem + "Units.txt", files.units);
            Files::Write(stem + "Packs.txt", files.packs);
            Files::Write(stem + "Cards.txt", files.cards_);
        }
        ~Published() {
            for (const char* table : {"Units", "Packs", "Cards"}) std::filesystem::remove(stem + table + ".txt");
        }
        std::string stem;
    } published(stem, files);

    CurriculumManager& course = *App::curriculumManager;
    course.deploymentOverride = "Bench" + std::to_string(getpid());
    for (auto _ : state) {
        course.loadedCurriculumId = -1;
        Wait(course.LoadTables(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    }
    if (Count(course.allFlashCards) != state.range(0)) state.SkipWithError("The course did not load whole");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadCourse)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(500)->Arg(5000)->Complexity();

/// The deck of the next battle. Budget: 2 ms with 5,000 card states.
void DrawQuestionList(benchmark::State& state) {
    const Learner learner(static_cast<int>(state.range(0)));
    learner.AnswerEveryCard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(App::curriculumManager->GetFocusQuestionList());
        benchmark::DoNotOptimize(App::curriculumManager->GetSpacedRepetitionQuestions(5));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DrawQuestionList)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(5000)->Complexity();

/// Budget: 0.2 ms with 5,000 card states.
void RecordAnswer(benchmark::State& state) {
    const Learner learner(static_cast<int>(state.range(0)));
    learner.AnswerEveryCard();
    const auto& cards = App::curriculumManager->allFlashCards;
    std::size_t next = 0;
    for (auto _ : state) {
        CurEducationState().AddAnswer(*cards[next], next % 3 != 0, true);
        next = (next + 7919) % cards.size();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RecordAnswer)->Unit(benchmark::kMicrosecond)->Arg(500)->Arg(5000)->Complexity();

/// The bundled Spanish course, from the tap until every unit is laid out and scrolled to. Budget: 100 ms.
void OpenLanguagePage(benchmark::State& state) {
    Learner learner(0);
    learner.AnswerEveryCard();
    // The page waits 0.1 s before it fills, and 0.2 s more before it scrolls: 12 frames cover both.
    constexpr int FramesToOpen = 12;
    for (auto _ : state) {
        const SceneObject page = Instantiate("LanguageContentMenu", App::OverlayParent());
        for (int frame = 0; frame < FramesToOpen; ++frame) learner.Step();
        state.PauseTiming();
        page.Destroy();
        learner.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLanguagePage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace Tessal
