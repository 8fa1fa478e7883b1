#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/core/assets/AssetManager.h"
#include "game/devtools/DebugTool.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/progress/FlashCardState.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/save/GameSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

class DebugToolTest : public StoryTest {
protected:
    static DebugTool& Tool() { return DebugTool::Instance; }

    static const DebugMember& Member(const std::string& name) {
        static std::vector<DebugGroup> groups;
        groups = Tool().Groups();
        for (const DebugGroup& group : groups) {
            for (const DebugMember& member : group.members) {
                if (member.name == name) return member;
            }
        }
        throw std::invalid_argument("No member " + name);
    }
};

TEST_F(DebugToolTest, GoingToATargetQuestFindsItsRoutesAndHubsAndSurvivesTheTitlesLoad) {
    struct Case {
        int target;
        std::vector<int> routes;
        std::vector<int> hubs;
        int hub;
    };
    const Case cases[] = {
        {1, {0}, {}, 0},
        {20, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}, 2},
        {38, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2, 3}, 3},
    };
    for (const Case& expected : cases) {
        Tool().targetQuest = expected.target;
        Tool().GoToTargetQuest();
        // The title scene loads the records again; what the command wrote must be what it finds.
        RunSeconds(4);
        const Milestones& found = *Story().milestones;
        EXPECT_THAT(found.foundRoutes, ElementsAreArray(expected.routes)) << expected.target;
        EXPECT_THAT(found.foundHubs, ElementsAreArray(expected.hubs)) << expected.target;
        EXPECT_EQ(Story().curHubId, expected.hub) << expected.target;
        EXPECT_TRUE(found.IsMilestoneComplete(Milestones::Milestone::BoosterPackBought));
        EXPECT_THAT(Stored("/games/tessal_saga").value("vodizoGame", ""),
                    HasSubstr("\"curHubId\":" + std::to_string(expected.hub)));
    }
}

TEST_F(DebugToolTest, TheLevelAndTheCardsAreGranted) {
    Tool().targetLevel = 5;
    Tool().SetLevelToTarget();
    EXPECT_EQ(Story().hero->exp, 17);

    CardLibrary& library = *Story().cardLibrary;
    while (!library.deck->IsFull()) library.AddCard(App::assets->StoryData()->cards.front()->id);
    const std::size_t owned = library.allCards.size();
    Tool().AddAllCardsToDeck();
    EXPECT_EQ(library.allCards.size(), owned + 5 * App::assets->StoryData()->cards.size());
    EXPECT_EQ(library.deck->cards.size(), CardDeck::MAX_DECK_SIZE);
}

TEST_F(DebugToolTest, AllButOneCardOfTheFocusIsCompleted) {
    Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    CurEducationState().SetMinCardsToComplete(3);
    Tool().SetAllButOneQuestionComplete();

    std::vector<std::shared_ptr<FlashCardData>> cards;
    for (const int id : CurEducationState().curCategoryIds) {
        for (const auto& category : App::curriculumManager->allCategories) {
            if (category->id == id) cards.insert(cards.end(), category->flashCards.begin(), category->flashCards.end());
        }
    }
    ASSERT_GT(cards.size(), 1u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const FlashCardState* state = CurEducationState().GetFlashCardState(cards[i]->id);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->NumAnswers(), i + 1 == cards.size() ? 2 : 3) << i;
    }
    Tool().DeleteCurrentQuestionsData();
    EXPECT_EQ(CurEducationState().GetFlashCardState(cards.front()->id), nullptr);
}

TEST_F(DebugToolTest, WithoutAnAdventureCommandsDoNothingAndMilestonesReadFalse) {
    Story().milestones->SetMilestoneComplete(Milestones::Milestone::RouteStarted);
    EXPECT_EQ(Member("RouteStarted").read(), "true");

    App::save->games->SetCurrentGame(App::assets->GetGame(GameTitle::ChampionsOfOmbervale));
    const int gold = Story().inventory->GetNumGold();
    Tool().GetThousandGold();
    Member("RouteStarted").write("false");
    EXPECT_EQ(Story().inventory->GetNumGold(), gold);
    EXPECT_EQ(Member("RouteStarted").read(), "false");
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::RouteStarted));
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(DebugToolTest, TheSwitchesOfBothHoldersAreFields) {
    Member("NeverDie").write("true");
    Member("FastTraining").write("true");
    Member("ForcedQuestion").write("1101");
    Member("SetEase").write("OutBack");
    EXPECT_TRUE(App::settings->neverDie);
    EXPECT_TRUE(Tool().fastTraining);
    EXPECT_EQ(*App::settings->forcedQuestion, 1101);
    EXPECT_EQ(Tool().autoScrollEase, Ease::OutBack);
    EXPECT_EQ(Member("userId").read(), App::UserId());
}

}  // namespace
}  // namespace Tessal
