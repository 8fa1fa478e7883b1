/*
 * Checks how answers are cut into tiles and judged, how course tables are read, and how a
 * learner's answers become saved progress. The plain tests at the top work on strings and tables
 * directly. The later ones share a fixture that starts the game and waits for a course to load,
 * then feed answers, switch language pairs or open menus and compare the state in memory with the
 * stored documents. Saves are queued, so a test that reads a document first runs the queue with
 * ProcessSaves. Time moves by WallClock, and downloads are slowed through the fixture's network
 * fault.
 */
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/Curriculum.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/exercises/ReviewNewCardExercise.h"
#include "game/learning/exercises/WordChunks.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/progress/FlashCardState.h"
#include "game/state/save/SaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A mark standing alone between spaces must take its extra space with it: "Bonjour ! Ça" would
// otherwise keep two spaces. Tags, opening marks and full-width stops go as well, while accents
// and capitals stay as written.
TEST(WordChunksTest, SanitisingLeavesOneSpaceBetweenWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bonjour ! Ça va ?", "Bonjour Ça va"},
        {"¿Cómo estás?", "Cómo estás"},
        {"<b>¡Hola!</b>", "Hola"},
        {"你好。", "你好"},
        {"  Sí ,  claro . ", "Sí claro"},
    };
    for (const auto& [answer, sanitised] : cases)
        EXPECT_EQ(WordChunks::GetSanitizedAnswer(answer), sanitised) << answer;
}

// The length of a piece is picked so that the count of pieces comes nearest to the number asked
// for. Letters that do not fill a last piece join the one before, so a word of 25 letters cut by
// two ends in a piece of three.
TEST(WordChunksTest, PiecesCountCharactersAndAimAtTen) {
    // 25 letters: 2 and 3 letters are equally far from ten pieces, and the shorter wins.
    const WordChunks long_word = WordChunks::Cut("abcdefghijklmnopqrstuvwxy", 10);
    // By two, 25 letters give 12 pieces; by three they give 8. Both miss ten by two.
    EXPECT_EQ(long_word.chunks.size(), 12u);
    EXPECT_EQ(long_word.chunks.back(), "wxy");

    // The words have 4, 4 and 5 letters. Single letters give 13 pieces, three off ten, while pairs
    // give 2 + 2 + 2 = 6, four off, so single letters win. The space indexes are running totals of
    // pieces at the end of each word, the last word included.
    const WordChunks three_words = WordChunks::Cut("Tres ocho cinco", 10);
    EXPECT_EQ(three_words.chunks.size(), 13u);
    EXPECT_THAT(three_words.spaceIndexes, ElementsAre(4, 8, 13));
    EXPECT_EQ(three_words.chunks.front(), "t");

    // Accented and Chinese letters are one character each, however many bytes they take.
    EXPECT_THAT(WordChunks::ChunkWord("ÉTÉ", 1), ElementsAre("é", "t", "é"));
    // Four characters here are twelve bytes in UTF-8, so cutting by bytes would split a character
    // in the middle.
    EXPECT_THAT(WordChunks::ChunkWord("谢谢你们", 2), ElementsAre("谢谢", "你们"));

    // Spaced punctuation leaves no empty piece that no button could place.
    const WordChunks spaced = WordChunks::Cut("Bonjour ! Ça va ?", 10);
    // Three words leave three indexes, since the lone marks count as no word. The index after the
    // last word is also why Spell ends its text with a space.
    EXPECT_THAT(spaced.spaceIndexes, testing::SizeIs(3));
    EXPECT_THAT(spaced.chunks, testing::Each(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(spaced.Spell(spaced.chunks), "bonjour ça va ");
}

// A round trip: tiles left in the order they were cut must be judged right against the raw answer,
// marks and tags included. Lower-casing is the hard part, because the small form of a sigma
// depends on what follows it and İ can become two code points. Cutting and judging therefore have
// to clean and fold the text in the same order.
TEST(WordChunksTest, PiecesPlacedInOrderMakeTheRightAnswer) {
    // A sigma before a comma ends its word only until the comma goes.
    for (const char* answer : {"Bonjour ! Ça va ?", "<b>¡Hola!</b>", "İstanbul", "ΑΣ,Α", "ΟΔΟΣ."}) {
        const WordChunks cut = WordChunks::Cut(answer, 10);
        EXPECT_TRUE(WordChunks::Spells(cut.chunks, answer)) << answer;
    }
}

TEST(WordChunksTest, PiecesAreJudgedByTheirLettersWhateverTheSpaces) {
    const WordChunks cut = WordChunks::Cut("Por favor, la cuenta.", 10);
    // Cut by two, the words give 1, 2, 1 and 3 pieces, seven in all; "por" and "vor" take in the
    // odd letter. The test stops here if the cut differs, since the cases below name these pieces.
    ASSERT_THAT(cut.chunks, ElementsAre("por", "fa", "vor", "la", "cu", "en", "ta"));
    // The cut puts its spaces after 1, 3, 4 and 7 pieces. Laid over this order they fall after
    // "la", "cuen", "ta" and "porfavor", which is wrong as text though the letters are right.
    // Spells must accept it all the same.
    const std::vector<std::string> reordered = {"la", "cu", "en", "ta", "por", "fa", "vor"};
    // While building, the spaces still follow the count of pieces placed.
    EXPECT_EQ(cut.Spell(reordered), "la cuen ta porfavor ");

    // The tiles as placed, the answer they are held against, and whether they spell it. Case,
    // marks and spaces make no difference, but the order of the letters does: swapping "ta" and
    // "en" is enough to fail.
    const std::tuple<std::vector<std::string>, const char*, bool> cases[] = {
        {reordered, "La cuenta, por favor.", true},
        {reordered, "Por favor, la cuenta.", false},
        {cut.chunks, "Por favor, la cuenta.", true},
        {cut.chunks, "por favor la cuenta", true},
        {{"por", "fa", "vor", "la", "cu", "ta", "en"}, "Por favor, la cuenta.", false},
        // Every piece counts: the letters of a shorter answer are not enough.
        {{"la", "cu", "en", "ta"}, "La cuenta.", true},
        {{"la", "cu", "en", "ta", "por"}, "La cuenta.", false},
        {{"打电", "话给", "妈妈"}, "打电话给妈妈。", true},
    };
    for (const auto& [placed, answer, spelled] : cases)
        EXPECT_EQ(WordChunks::Spells(placed, answer), spelled) << answer << " from " << Strings::Join(placed, "|");

    // OrderSpelling looks for an arrangement of the given tiles that Spells would accept, and
    // gives back an empty optional when there is none.
    EXPECT_THAT(WordChunks::OrderSpelling(cut.chunks, "La cuenta, por favor."), testing::Optional(reordered));
    // A tile is placed whole: "en" and "ta" cannot give "et" and "na".
    EXPECT_EQ(WordChunks::OrderSpelling(cut.chunks, "Por favor, la cuetna."), std::nullopt);
    // The four tiles of "la cuenta" are there, but "por", "fa" and "vor" would be left over, and a
    // solution has to use the whole set.
    EXPECT_EQ(WordChunks::OrderSpelling(cut.chunks, "La cuenta."), std::nullopt);
}

TEST(WordChunksTest, TheTilesOfTheBundledCoursesSpellEveryAlternative) {
    // The course check finds these orders too; here the game's own cutting and judging must agree with it.
    const std::pair<const char*, std::vector<int>> courses[] = {
        {"EnglishSpanish",
         {1410, 1501, 1507, 13203, 14102, 14307, 14309, 14509, 14510, 14511, 15310, 15407, 12404, 1509, 15404, 13409}},
        {"EnglishFrench",
         {1401, 1501, 1502, 1505, 1510, 9509, 10401, 13203, 13409, 14102, 14307, 14309, 14509, 14510, 14511, 15310}},
        {"EnglishMandarin", {10410, 13114}},
    };
    // The ids beside a course are cards that must come out of the tables with at least one other
    // accepted answer. The tables are read from the build folder, so the content has to be built
    // before this test runs.
    for (const auto& [name, reordered] : courses) {
        const std::string prefix = Files::InProject("build/content/buckets/courses/Blue") + name;
        Curriculum course;
        // Packs name their unit and cards name their pack by id, so the tables are read from the
        // outermost inwards.
        course.ReadUnits(Files::Read(prefix + "Units.txt"), "Units.txt");
        course.ReadPacks(Files::Read(prefix + "Packs.txt"), "Packs.txt", 1);
        course.ReadCards(Files::Read(prefix + "Cards.txt"), "Cards.txt");
        course.CleanUp();
        std::vector<int> withOtherOrders;
        for (const auto& card : course.allFlashCards) {
            if (!card->alternativeTargetAnswers.empty()) withOtherOrders.push_back(card->id);
            // The learner gets tiles cut from the primary answer alone, so each alternative has to
            // be reachable with that same set.
            const WordChunks cut = WordChunks::Cut(card->targetPrimary, 10);
            for (const std::string& alternative : card->alternativeTargetAnswers) {
                const auto order = WordChunks::OrderSpelling(cut.chunks, alternative);
                // Two things are asked: the tiles can be arranged into the alternative, and that
                // arrangement does not also spell the primary answer. An alternative that differs
                // just in marks or spacing would fail the second part, as it adds no new order.
                EXPECT_TRUE(order && !WordChunks::Spells(*order, card->targetPrimary))
                    << name << " " << card->id << ": " << alternative;
            }
        }
        // Without this the loop above would pass on a course whose alternatives were all lost in
        // reading, since it would have nothing to check. Further cards with alternatives are
        // allowed.
        for (const int id : reordered) EXPECT_THAT(withOtherOrders, testing::Contains(id)) << name;
    }
}

TEST(CurriculumFiles, ADamagedRowNamesItsFileAndLine) {
    const std::string units = "id\torder\tname\tdescription\ticon\n1\t0\tFirst\tHello.\twaving-hand\n";
    const std::string packs =
        "id\tunit\torder\tname\tdescription\tmc\ttf\twb\ttracing\ttts\tscript\tscript2\n11\t1\t0\tGreetings\tHi."
        "\t1\t1\t1"
        "\t0\t1\t1\t1\n";
    const std::pair<std::string, std::string> damaged[] = {
        {"id\ttopic\torder\tn\tnc\tt\ts\ttc\n1101\t11\t0\thello\t\thola\t\t\n1102\t11\t1\tbye\n", "Cards.txt, line 3"},
        {"id\ttopic\torder\tn\tnc\tt\ts\ttc\n1101\t11\tfirst\thello\t\thola\t\t\n", "Cards.txt, line 2"},
    };
    for (const auto& [cards, place] : damaged) {
        // A new course for each case, so no cards from the previous table are left in it.
        Curriculum course;
        course.ReadUnits(units, "Units.txt");
        course.ReadPacks(packs, "Packs.txt", 0);
        try {
            course.ReadCards(cards, "Cards.txt");
            // Reached when the bad row was read without an error. An exception of another type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << "No error for " << place;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(place));
        }
    }
}

// Starts each test with the course of the current language pair loaded, which Card and Answer
// depend on.
class LearningProgress : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    }

    // The result of FindCard is dereferenced unchecked, so the id must belong to the course loaded
    // at that moment.
    static FlashCardData& Card(int id) { return *App::curriculumManager->FindCard(id); }
    // Null while the current pair holds no state for the card, so tests assert on the pointer
    // before reading through it where that can happen.
    static const FlashCardState* StateOf(int id) { return CurEducationState().GetFlashCardState(id); }
    // One character is one answer, given from left to right: '1' is right and anything else wrong.
    // "1101" is thus two right, one wrong, one right.
    static void Answer(int id, const std::string& answers) {
        for (const char answer : answers) CurEducationState().AddAnswer(Card(id), answer == '1', true);
    }
};

TEST_F(LearningProgress, ADamagedDownloadFailsTheLoadAndAsksForAReload) {
    // French, under a deployment of this test's own, with a short row on line 3 of the cards.
    const std::string bucket = Files::InProject("build/content/buckets/courses/");
    // The process id keeps test processes running side by side from writing over each other's
    // files.
    const std::string deployment = "Damaged" + std::to_string(getpid());
    // The destructor removes the files even when an assertion leaves the test early. Removing a
    // file that was not yet written is no error, so it may be set up before the first write.
    const struct Cleanup {
        std::string prefix;
        ~Cleanup() {
            for (const char* table : {"Units", "Packs", "Cards"}) std::filesystem::remove(prefix + table + ".txt");
        }
    } cleanup{bucket + deployment + "EnglishFrench"};
    // Units and packs are true copies, so the card table is the one thing that can fail the load.
    for (const char* table : {"Units", "Packs"}) {
        Files::Write(bucket + deployment + "EnglishFrench" + table + ".txt",
                     Files::Read(bucket + "BlueEnglishFrench" + table + ".txt"));
    }
    const std::string cards = Files::Read(bucket + "BlueEnglishFrenchCards.txt");
    const std::size_t thirdLine = cards.find('\n', cards.find('\n') + 1) + 1;
    Files::Write(bucket + deployment + "EnglishFrenchCards.txt", cards.substr(0, thirdLine) + "10102\t11\t1\n");
    int reloadsAsked = 0;
    const Subscription asking = CommonEvents::OnRequiredDownloadFail.Subscribe([&] { ++reloadsAsked; });

    CurriculumManager& course = *App::curriculumManager;
    course.deploymentOverride = deployment;
    {
        // The task is polled until done, so that its failure can be read as a result.
        const Task<> load = course.LoadTables(App::assets->GetLanguagePair(1), CurriculumManager::KeepFocus);
        RunUntil([&] { return load.IsDone(); });
        EXPECT_FALSE(load.Succeeded());
    }
    EXPECT_EQ(reloadsAsked, 1);
    EXPECT_FALSE(course.loadComplete);
    EXPECT_FALSE(course.isLoading);
    EXPECT_EQ(course.loadedCurriculumId, -1) << "The next load reads the files again";
    // The reader's message with file and line has to survive the way through the download and the
    // task into the log.
    EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("EnglishFrenchCards.txt, line 3")));
}

TEST_F(LearningProgress, FourRightOfFiveCompleteACardAndMasteryWaitsThreeDays) {
    CurEducationState().SetMinCardsToComplete(5);
    int completions = 0;
    const Subscription counting = CommonEvents::OnFlashCardCompleted.Subscribe([&](const auto&) { ++completions; });

    // Three right of four is not enough. The next right answer makes five answers with four right,
    // which reaches both the count of five and the grade.
    Answer(1101, "1101");
    EXPECT_FALSE(StateOf(1101)->completed);
    Answer(1101, "1");
    EXPECT_TRUE(StateOf(1101)->completed) << "4 of 5 is a grade of 0.8 in single precision";
    EXPECT_EQ(completions, 1);

    // Five answers as well, but three right of five is 0.6, so the count alone does not complete a
    // card.
    Answer(1102, "11100");
    EXPECT_FALSE(StateOf(1102)->completed);

    // Two days after completion a right answer earns no spaced repetition. After three more days
    // the next one comes five days after completion and three after the last answer, and that
    // single answer brings mastery.
    WallClock::Advance(TimeSpan::FromDays(2));
    Answer(1101, "1");
    EXPECT_FALSE(StateOf(1101)->mastered);
    EXPECT_EQ(StateOf(1101)->numSpacedReps, 0);
    WallClock::Advance(TimeSpan::FromDays(3));
    Answer(1101, "1");
    EXPECT_TRUE(StateOf(1101)->mastered);
    // Later right answers must not announce the completion again.
    EXPECT_EQ(completions, 1);
}

TEST_F(LearningProgress, SwitchingPairsKeepsEachPairsProgressApart) {
    Answer(1101, "11111");
    ASSERT_TRUE(StateOf(1101)->completed);
    // Queued but not yet written when the learner switches.
    App::save->SaveEdu();
    // The switch happens with Spanish answers still in the queue. When the queue runs afterwards,
    // they must go to the pair they were given in and not to the one now current.
    Await(CurEducation().SetLanguagePair(2, CurriculumManager::KeepFocus, true));
    EXPECT_EQ(CurEducation().curLanguagePairId, 2);
    EXPECT_EQ(StateOf(1101), nullptr) << "Mandarin's card 1101 is another card";
    App::save->ProcessSaves();

    // The number after edu_states is the language pair and the last one the card. Both pairs have
    // a card 1101, so a wrong pair number would put these answers on a different card.
    const Json spanish = Stored("/education/flash_cards/edu_states/0/questions/1101");
    EXPECT_EQ(spanish.value("answerString", ""), "11111");
    EXPECT_FALSE(Await(Document("/education/flash_cards/edu_states/2/questions/1101").Get()).Exists());

    // Going back has to bring the old state in again, not start an empty one.
    Await(CurEducation().SetLanguagePair(0, CurriculumManager::KeepFocus, true));
    ASSERT_NE(StateOf(1101), nullptr);
    EXPECT_TRUE(StateOf(1101)->completed);
}

TEST_F(LearningProgress, ACourseButtonIsDisabledWhileACourseLoads) {
    const Button button{Instantiate("CourseButton", App::OverlayParent())};
    RunFrames();
    EXPECT_TRUE(button.IsInteractable());
    // A slow download holds the load up for a few frames.
    fault->delay = std::chrono::milliseconds(500);
    const Task<> switching = CurEducation().SetLanguagePair(2, CurriculumManager::KeepFocus, true);
    // The load begins some frames after the call. Waiting for it and then running a few more
    // frames gives the button time to follow.
    RunUntil([] { return App::curriculumManager->isLoading; });
    RunFrames();
    // If the load had already finished, an enabled button would be correct and the next check
    // would mean nothing.
    ASSERT_FALSE(App::curriculumManager->loadComplete);
    EXPECT_FALSE(button.IsInteractable());
    Await(switching);
    RunFrames();
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(LearningProgress, ANewCardsReviewClosesOnceUnderADoubleTap) {
    int closes = 0;
    const Subscription counting = EduEvents::OnReviewExerciseComplete.Subscribe([&] { ++closes; });
    const auto review = Instantiate<ReviewNewCardExercise>(App::OverlayParent());
    review->Initialize(*Card(1101).questionData);
    // The exercise gets time to come in before the first tap.
    RunSeconds(1.5);

    Tap(review->closeButton);
    try {
        Tap(review->closeButton);
    } catch (const std::exception&) {
        // Already gone from under the finger, which serves as well.
    }
    // Time for a second, late closing to arrive and be counted.
    RunSeconds(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(LearningProgress, AStaleUnitCompleteNoticeClosesWithoutMovingTheFocus) {
    EducationState& state = CurEducationState();
    // A copy, not a reference, so it still holds the old focus if the menu changes the state's own
    // list.
    const std::vector<int> focus = state.curCategoryIds;
    ASSERT_FALSE(focus.empty());
    // Left over from a unit that an earlier menu moved on from; the focused unit has only begun.
    state.SetUnitCompleteNotice();
    App::save->SaveEdu();
    App::save->ProcessSaves();
    // Absent fields read as false here and as true in the check after the menu closes, so a field
    // that was not written fails both times.
    ASSERT_TRUE(Stored("/education/flash_cards/edu_states/0").value("curUnitMastered", false));

    Instantiate("UnitCompleteMenu", App::OverlayParent());
    RunSeconds(1);
    App::save->ProcessSaves();
    EXPECT_FALSE(state.curUnitMastered);
    EXPECT_FALSE(Stored("/education/flash_cards/edu_states/0").value("curUnitMastered", true));
    EXPECT_EQ(state.curCategoryIds, focus);
    EXPECT_FALSE(Shows("Next Up"));
}

}  // namespace
}  // namespace Tessal
