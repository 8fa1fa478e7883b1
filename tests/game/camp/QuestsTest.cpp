/*
 * Tests the quests of the camp: their progress and turn-in, the conversations that offer them, the
 * menu that accepts and rewards them, the table of dialogue lines, and the menu that asks for a
 * rating. Some tests play a quest through the log, inventory and milestones of a story, while
 * others walk all definitions and check that the data agrees with itself. The menu tests call the
 * handlers behind the buttons directly and let frames or seconds run where an effect may come
 * late. Progress is compared as a pair of the amount reached and the amount asked for.
 */
#include <tuple>

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/conversations/Conversation.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/QuestMenu.h"
#include "game/camp/rating/RatingMenu.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"
#include "game/state/save/GameSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using QuestsTest = StoryTest;

const QuestData& Quest(std::string_view name) {
    return Definitions::Get<QuestData>(name);
}

const SpeakerData& Marlow() {
    return Definitions::Get<SpeakerData>("marlow");
}

// All milestones together count as one step: with the first of the two done the progress is still
// 0 of 1, not 1 of 2, and only the second makes it 1 of 1.
TEST_F(QuestsTest, MilestoneQuestShowsDoneOnlyOnceEveryMilestoneIs) {
    const QuestData& home = Quest("quest-no-place-like-home");
    QuestLog& log = *Story().questLog;
    log.StartQuest(home.id);
    const auto state = log.GetQuestState(home.id);

    Story().milestones->SetMilestoneComplete(Milestones::Milestone::ItemCrafted);
    EXPECT_EQ(state->ProgressData(), (QuestState::Progress{0, 1}));
    EXPECT_FALSE(home.ReadyToTurnIn());

    Story().milestones->SetMilestoneComplete(Milestones::Milestone::BoosterPackBought);
    EXPECT_EQ(state->ProgressData(), (QuestState::Progress{1, 1}));
    EXPECT_TRUE(log.QuestConditionsMet(home.id));
}

// Progress is not capped at the target: 12 wood for a quest that asks for 10 reads 12 of 10 and is
// ready to turn in.
TEST_F(QuestsTest, CollectQuestCountsBeyondItsTargetAndStartsOnce) {
    const QuestData& edge = Quest("quest-getting-an-edge");
    QuestLog& log = *Story().questLog;
    log.StartQuest(edge.id);
    // Clears the save request left by the first start, so the check below sees only what the
    // second start does. Starting an active quest again must neither ask for a save nor add a
    // second entry.
    TakeGameSave();
    log.StartQuest(edge.id);
    EXPECT_FALSE(TakeGameSave());
    EXPECT_EQ(log.activeQuests.size(), 1u);

    const LootData* wood = &Definitions::Get<LootData>("wood");
    // Tops the wood up to exactly 12 whatever the story starts with: with 3 in hand, it adds 9.
    Story().inventory->AddGenericLoot({{wood, 12 - Story().inventory->GetNumLoot(wood)}});
    EXPECT_EQ(log.GetQuestState(edge.id)->ProgressData(), (QuestState::Progress{12, 10}));
    EXPECT_TRUE(edge.ReadyToTurnIn());
}

TEST_F(QuestsTest, TheTurnInTakesAllOfAQuestsOwnLootAndNoneOfWhatDropsAnywhere) {
    QuestLog& log = *Story().questLog;
    for (const auto& [quest, loot, taken] :
         {std::tuple{"quest-catch-more-with-honey", "honeycomb", true}, {"quest-getting-an-edge", "wood", false}}) {
        const QuestData& asked = Quest(quest);
        const LootData* item = &Definitions::Get<LootData>(loot);
        // Two more than the quest asks for, to tell apart taking everything from taking only the
        // required amount. The quest's own loot must drop to 0, surplus included; the other kind
        // must keep its full count.
        Story().inventory->AddGenericLoot({{item, asked.MaxProgress() + 2}});
        const int held = Story().inventory->GetNumLoot(item);
        log.StartQuest(asked.id);
        log.CompleteQuest(asked.id);
        EXPECT_EQ(Story().inventory->GetNumLoot(item), taken ? 0 : held) << quest;
    }
}

TEST_F(QuestsTest, OnlyLootThatDropsForItsQuestAloneIsTakenAtTheTurnIn) {
    // True if a goal tied to this quest lists the loot in one of its three drop tables. Goals of
    // other quests, or of none, are passed over, so loot found only there does not count as the
    // quest's own.
    const auto dropsFor = [](const QuestData& quest, const LootData* loot) {
        for (const RouteData* route : Definitions::All<RouteData>()) {
            for (const RouteGoalData& goal : route->goals) {
                if (goal.quest != &quest) continue;
                for (const LootDropList* table :
                     {&goal.lastEnemyDropTable, &goal.customLootTable, &goal.customGatheringLoot}) {
                    if (Any(table->lootDrops, [loot](const LootDrop& drop) { return drop.lootData == loot; }))
                        return true;
                }
            }
        }
        return false;
    };
    for (const QuestData* quest : Definitions::All<QuestData>()) {
        const QuestRequirements& asks = quest->requirements;
        if (!asks.collectItems) continue;
        // Holds in both directions: loot from the quest's own goals must be marked for removal,
        // and loot without such a drop must not be.
        EXPECT_EQ(asks.item.removeOnComplete, dropsFor(*quest, asks.item.loot)) << quest->title;
    }
}

// Quest ids form a chain: a conversation that starts quest 5 must list quest 4 among its
// prerequisites. It may not complete a quest as well, so handing in and accepting take two
// conversations.
TEST_F(QuestsTest, EachQuestIsOfferedOnlyOnceTheOneBeforeIsHandedIn) {
    int starts = 0;
    for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
        for (const UniqueConversation& conversation : speaker->uniqueConversations) {
            const QuestData* quest = conversation.questToStart;
            if (!quest) continue;
            ++starts;
            EXPECT_EQ(conversation.questToComplete, nullptr) << conversation.conversationLabel;
            // The first quest has none before it.
            if (quest->id == 0) continue;
            EXPECT_TRUE(Any(conversation.prereqQuests, [quest](const QuestData* before) {
                return before->id == quest->id - 1;
            })) << conversation.conversationLabel;
        }
    }
    // A quest without a starting conversation makes the count too low, and a second conversation
    // for the same quest makes it too high.
    EXPECT_EQ(starts, Count(App::assets->CurGame()->quests));

    // Travelling removes the hub that would open the quest menu.
    const UniqueConversation* offer =
        FindIf(Marlow().uniqueConversations, [](const UniqueConversation& c) { return c.questToStart != nullptr; });
    ASSERT_NE(offer, nullptr);
    // The conversation and its speaker are copied, so the shared definitions stay intact for other
    // tests. The hub to travel to is added to the conversation that offers a quest, the pairing
    // that Check must refuse.
    UniqueConversation spoilt = *offer;
    spoilt.travelToHub = App::assets->CurGame()->hubs.front();
    SpeakerData marlow = Marlow();
    marlow.uniqueConversations = {spoilt};
    EXPECT_THROW(marlow.Check(), FormatError);
}

TEST_F(QuestsTest, ASecondTapOnGetRewardsPaysNothingMore) {
    const QuestData& edge = Quest("quest-getting-an-edge");
    QuestLog& log = *Story().questLog;
    log.StartQuest(edge.id);
    log.SetQuestRewardReady(edge.id);
    // Far from the next level, so that no season-pass reward arrives meanwhile.
    PreparedAccount::ReachLevel(10);
    const LootData* gold = &Definitions::Get<LootData>("gold");
    // Read after the level is set, so that only what the menu pays shows up in the differences
    // below.
    const int exp = Story().hero->exp;
    const int goldBefore = Story().inventory->GetNumLoot(gold);

    const Ref<QuestMenu> menu = Instantiate<QuestMenu>(App::OverlayParent());
    menu->Initialize(&edge, QuestMenu::State::Complete, false, 0);
    RunSeconds(1);
    // The first Close pays the reward and completes the quest; the second, below, comes while the
    // menu still exists and must find nothing left to pay.
    menu->Close();
    const int paidGold = Story().inventory->GetNumLoot(gold);
    const int paidExp = Story().hero->exp;
    EXPECT_EQ(paidExp, exp + menu->expRewardAmount);
    EXPECT_EQ(paidGold, goldBefore + 50);

    // The menu is still fading out.
    menu->Close();
    // Gives a late second payment time to arrive before the amounts are compared.
    RunFrames(2);
    EXPECT_EQ(Story().inventory->GetNumLoot(gold), paidGold);
    EXPECT_EQ(Story().hero->exp, paidExp);
    EXPECT_TRUE(log.QuestIsCompleted(edge.id));
    EXPECT_FALSE(log.HasQuest(edge.id));
}

// Opening the menu for a new quest already starts it in the log, while the accepted event waits
// for Close. Listeners to that event can therefore rely on the quest being there.
TEST_F(QuestsTest, ANewQuestIsInTheLogBeforeItsButtonIsPressed) {
    const QuestData& edge = Quest("quest-getting-an-edge");
    const QuestData* accepted = nullptr;
    const auto subscription = CommonEvents::OnQuestAccepted.Subscribe([&](const QuestData* data) { accepted = data; });

    const Ref<QuestMenu> menu = Instantiate<QuestMenu>(App::OverlayParent());
    menu->Initialize(&edge, QuestMenu::State::New, false, 0);
    EXPECT_TRUE(Story().questLog->HasQuest(edge.id));
    EXPECT_EQ(accepted, nullptr);
    menu->Close();
    EXPECT_EQ(accepted, &edge);
}

TEST_F(QuestsTest, TheLineTableFindsLinesByLabelAndIndex) {
    EXPECT_EQ(Dialogue::GetWords("start-growing-pains", 0),
              "The Omber aren’t going to like us planting a bridge at their doorstep.");
    // Indexes count from 0, so 7 is the last of this label's eight lines.
    EXPECT_NO_THROW(Dialogue::GetWords("start-growing-pains", 7));
    // Three ways to miss: an index one past the end, a label without lines in this table, and a
    // label that differs only in its capital letter. Each must throw instead of giving empty text.
    for (const auto& [label, index] :
         {std::pair{"start-growing-pains", 8}, {"battle-lost", 0}, {"Start-growing-pains", 0}}) {
        EXPECT_THROW(Dialogue::GetWords(label, index), std::runtime_error) << label << ":" << index;
    }
    EXPECT_EQ(Dialogue::LinesOf("start-getting-an-edge").size(), 9u);
    EXPECT_EQ(Dialogue::LinesOf("complete-getting-an-edge").size(), 3u);
}

TEST_F(QuestsTest, TheRatingMenuIgnoresOtherRadioButtonsAndClosesWithoutAReview) {
    const Ref<RatingMenu> menu = Instantiate<RatingMenu>(App::OverlayParent());
    menu->Initialize();
    RunFrames(2);

    // A radio button of another screen carries no rating.
    const Ref<RadioButton> plain = Instantiate<RadioButton>("CustomizerTab", App::OverlayParent());
    // The select event is shared by all radio buttons, so the menu must pick out its own. A rating
    // of -1 means that no star has been chosen.
    CommonEvents::FireRadioButtonSelect(plain, true);
    EXPECT_EQ(menu->selectedRating, -1);

    const auto stars = menu->self.GetComponentsInChildren<RatingButton>();
    // Checked first, because the lines below index up to the fifth star.
    ASSERT_EQ(stars.size(), 5u);
    CommonEvents::FireRadioButtonSelect(stars[1]->GetComponent<RadioButton>(), false);
    // A later choice replaces the earlier one. The rating is the star's index, so the fifth star
    // gives 4.
    CommonEvents::FireRadioButtonSelect(stars[4]->GetComponent<RadioButton>(), false);
    EXPECT_EQ(menu->selectedRating, 4);

    menu->SubmitRating();
    RunSeconds(1);
    // No store answers here, so there is no review to launch.
    menu->ShowReviewPrompt();
    // The flag is set even though no review could be shown.
    EXPECT_TRUE(App::save->games->reviewed);
}

TEST_F(QuestsTest, AHighRatingIsStoredAtOnceAndALowOneWithItsFeedback) {
    // No player may read ratings, so they are looked for in the backend's files.
    const auto stored = [this](int stars) {
        // Writes out what is pending before the files are read. All backend files are joined and
        // searched for the path of the rating, which contains the month, so the clock must stand
        // in that month.
        Store();
        std::string backend;
        for (const std::string& file : Files::List(dataFolder.Path() + "/backend", "")) backend += Files::Read(file);
        return backend.find(fmt::format("feedback_monthly/2026-03/{}", stars)) != std::string::npos;
    };
    // Takes the index of the star, one less than the number stored: index 3 is stored as 4 stars.
    // The menu is returned so that the caller can go on with the prompt or the feedback.
    const auto rate = [this](int rating) {
        const Ref<RatingMenu> menu = Instantiate<RatingMenu>(App::OverlayParent());
        menu->Initialize();
        RunFrames(2);
        const auto stars = menu->self.GetComponentsInChildren<RatingButton>();
        CommonEvents::FireRadioButtonSelect(stars.at(rating)->GetComponent<RadioButton>(), false);
        menu->SubmitRating();
        RunSeconds(1);
        return menu;
    };

    // Four stars must be stored without any call to SubmitFeedback.
    rate(3)->ShowReviewPrompt();
    RunSeconds(1);
    EXPECT_TRUE(stored(4));

    const Ref<RatingMenu> low = rate(1);
    // Two stars must not be stored by SubmitRating alone; without this check, the one after the
    // feedback would not show which call stored them.
    EXPECT_FALSE(stored(2));
    low->SubmitFeedback();
    EXPECT_TRUE(stored(2));
}

}  // namespace
}  // namespace Tessal
