/*
 * Runs the quest window from opening to hand-in. Initialize opens it on a given quest and starts
 * that quest when it is new; InitializeLog picks an active quest, or shows the empty panel. Both
 * set the state first, since it decides the button's text and later what Close does, then fill in
 * the quest and slide the menu in. Closing a completed quest opens the banner with the rewards and
 * only then marks the quest as complete in the QuestLog.
 */
#include "game/camp/quests/QuestMenu.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/battle/cards/BattlerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/views/Rays.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float BadgeFadeSeconds = 0.25f;
constexpr float RaysScale = 1.6f;
constexpr float LogOpenDelay = 1;
constexpr float LogMoveInDelay = 0.1f;

}  // namespace

TESSAL_COMPONENT(QuestReward);
TESSAL_COMPONENT(QuestMenu);

void QuestReward::Initialize(const LootQuantity& loot) {
    icon.SetSprite(loot.data->sprite);
    // Unique loot is labelled as new instead of with a count.
    label.SetText(loot.data->IsUnique() ? std::string("New!") : fmt::format("x{}", loot.quantity));
}

void QuestReward::InitializeExp(int numExp) {
    Log::Info("Setting reward exp {}", numExp);
    icon.SetSprite(expIcon);
    label.SetText(fmt::format("x{}", numExp));
}

void QuestMenu::OnCreate() {
    closeButton.OnTap(this, &QuestMenu::Close);
    emptyCloseButton.OnTap(this, &QuestMenu::Close);
    // The badge stays invisible until SetComplete fades it in.
    badgeImage.SetAlpha(0);
}

void QuestMenu::SetQuestInFocus(const QuestData* quest) {
    // Needs state to be set already, for the button text at the end. Reward rows are added to the
    // list without clearing it, so this is meant to run once per menu.
    data = quest;
    title.SetText(quest->GetTitle());
    description.SetText(quest->GetDescription());
    if (quest->avatar) avatar.SetSprite(quest->avatar);

    const int perKill = BattlerData::GetExpPerKill(App::AdventurerLevel());
    // The reward is worth a number of kills at the adventurer's present level: at 12 experience
    // per kill, a quest worth 5 kills gives 60. The sum is kept for the banner, so both show the
    // same figure.
    expRewardAmount = perKill * quest->numEnemiesOfExpReward;
    Log::Info("Exp Reward: per kill {} numEnemies: {}, total: {}, level: {}", perKill, quest->numEnemiesOfExpReward,
              expRewardAmount, App::AdventurerLevel());
    Instantiate<QuestReward>(*rewardTemplate, rewardList)->InitializeExp(expRewardAmount);
    for (const LootQuantity& reward : quest->rewards) {
        Instantiate<QuestReward>(*rewardTemplate, rewardList)->Initialize(reward);
    }
    closeButton.SetText(state == State::New ? "Start Quest" : state == State::Active ? "Close" : "Get Rewards");
}

void QuestMenu::Initialize(const QuestData* questData, State openAs, bool withSound, float delay) {
    playSound = withSound;
    state = openAs;
    questMenuObj.SetActive(true);
    noQuestsMenuObj.SetActive(false);
    SetQuestInFocus(questData);
    rays->Initialize();

    QuestLog& log = *App::CurCardAdventure()->questLog;
    // A quest that is about to start has no state yet, which is why the New branch looks it up
    // again after StartQuest.
    questState = log.GetQuestState(questData->id);
    if (state == State::New) {
        log.StartQuest(questData->id);
        questState = log.GetQuestState(questData->id);
        if (playSound && *sfxOpenNew) AudioEvents::FirePlaySfx(sfxOpenNew, delay);
    } else if (state == State::Complete) {
        // Has to follow SetQuestInFocus, whose title it replaces with the completion text.
        SetComplete(delay);
        if (playSound && *sfxOpenComplete) AudioEvents::FirePlaySfx(sfxOpenComplete, delay);
    }
    SetProgress();
    MoveMenuIn(delay);
}

void QuestMenu::InitializeLog() {
    AudioEvents::FirePlayOpenSfx();
    state = State::Active;
    const QuestLog& log = *App::CurCardAdventure()->questLog;
    // The list follows the order of the game's quests, not the order in which they were started,
    // and its first entry is the one shown.
    allQuests =
        Where(App::assets->CurGame()->quests, [&log](const QuestData* quest) { return log.HasQuest(quest->id); });
    // With no active quest, data stays null. That works because the state remains Active, and
    // Close does not touch data in that state.
    if (allQuests.empty()) {
        questMenuObj.SetActive(false);
        noQuestsMenuObj.SetActive(true);
    } else {
        questMenuObj.SetActive(true);
        noQuestsMenuObj.SetActive(false);
        SetQuestInFocus(allQuests.front());
        questState = log.GetQuestState(allQuests.front()->id);
        // Turns the state from Active to Complete, so a quest handed in earlier can still have its
        // rewards collected from the log.
        if (questState->rewardReady) SetComplete(LogOpenDelay);
        rays->self.SetActive(false);
        SetProgress();
    }
    MoveMenuIn(LogMoveInDelay);
}

void QuestMenu::SetProgress() {
    Log::Info("Quest set progress. State is null? {}", questState == nullptr);
    // A quest that is not active has no state, and its progress text is left as it was.
    if (!questState) return;
    const QuestState::Progress progress = questState->ProgressData();
    Log::Info("Quest progress: {}", progress.current);
    progressText.SetText(fmt::format("{}/{}", progress.current, progress.max));
    if (progress.current >= progress.max) progressText.SetColor(App::Colors::CorrectDark);
}

void QuestMenu::SetComplete(float openDelay) {
    Log::Info("Quest progress set complete");
    // With the default settings and an openDelay of 1, the badge starts to scale at 2 seconds,
    // fades in from 2.25 to 2.5, sounds at 2.45 and is back at its own size at 2.7, when the rays
    // appear. Two yoyo loops are one swell and one return, hence twice the duration in the sound's
    // delay.
    const float delay = badgeScaleDelay + openDelay;
    state = State::Complete;
    title.SetText("Quest Complete");
    closeButton.SetText("Get Rewards");
    badgeImage.FadeTo(1, BadgeFadeSeconds).SetDelay(delay + BadgeFadeSeconds);
    if (playSound && *sfxBadge) AudioEvents::FirePlaySfx(sfxBadge, delay + 2 * badgeScaleDuration - BadgeFadeSeconds);
    badgeImage.ScaleTo(badgeScale, badgeScaleDuration)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuart)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { rays->Show(RaysScale, FadeSeconds, 0, !playSound); });
}

void QuestMenu::MoveMenuIn(float delay) {
    // Hidden at once, not inside the delayed step, or the menu would stand in full view until the
    // delay had passed.
    backgroundCg.SetAlpha(0);
    menuCg.SetAlpha(0);
    DelaySeconds(delay, [this] {
        // The resting place is read before the menu is lifted and is where the slide ends. With
        // the default offset of 100, it starts 100 above.
        const Vec2 rest = menuTransform.LocalPosition();
        // Code has y up: "above its place" is a larger y.
        menuTransform.SetLocalPosition(rest + Vec2{0, transformY});
        menuTransform.MoveLocalTo(rest, moveInDuration).SetEase(menuEase);
        backgroundCg.FadeTo(1, FadeSeconds);
        menuCg.FadeTo(1, FadeSeconds);
    });
}

void QuestMenu::Close() {
    // A second tap during the fade would hand out the rewards again.
    if (std::exchange(closed, true)) return;
    closeButton.SetInteractable(false);
    emptyCloseButton.SetInteractable(false);
    switch (state) {
        case State::New:
            if (playSound && *sfxCloseNew) AudioEvents::FirePlaySfx(sfxCloseNew, 0);
            CommonEvents::FireQuestAccepted(data);
            CommonEvents::FireCheckForNewDialogue();
            break;
        case State::Complete: OpenRewardsScreen(); break;
        case State::Active:
            if (playSound) AudioEvents::FirePlayCloseSfx();
            break;
    }
    // Leaves downwards, continuing the direction in which it came in.
    menuTransform.MoveLocalTo(menuTransform.LocalPosition() - Vec2{0, transformY}, moveInDuration).SetEase(menuEase);
    backgroundCg.FadeTo(0, FadeSeconds);
    menuCg.FadeTo(0, FadeSeconds);
    // The menu is kept for the length of the fade, so that the fade can be seen.
    Destroy(FadeSeconds);
}

void QuestMenu::OpenRewardsScreen() {
    const Ref<BannerScreen> banner = BannerScreen::Open(App::OverlayParent(), false);
    const CardAdventureGameData& game = *App::assets->CurGame();
    const auto highest = std::ranges::max_element(game.quests, {}, [](const QuestData* quest) { return quest->id; });
    // The last quest is the one with the highest id, whatever its place in the list; -1 stands for
    // a game without quests.
    const int lastQuestId = highest == game.quests.end() ? -1 : (*highest)->id;
    Log::Info("Last questID: {} this quest: {}", lastQuestId, data->id);

    std::vector<LootInstance> loot;
    for (const LootQuantity& reward : data->rewards) loot.emplace_back(reward.data, reward.quantity);
    // The final quest gets the story's closing content and its loot, but no experience banner.
    if (data->id == lastQuestId) {
        banner->AddStoryModeCompleteContent();
        banner->AddGotItemContent(loot, false, true);
    } else {
        banner->AddGotExpContent(expRewardAmount, loot, "Got Exp", BannerScreen::BannerType::Victory,
                                 BannerScreen::IntroSoundType::Generic);
    }
    // Packs that name this quest as their prerequisite are announced after its rewards.
    for (const BoosterPackData* pack : game.boosterPacks) {
        if (pack->questCompletionPrereq == data) banner->AddNewBoosterPackContent(pack);
    }
    banner->StartContent();

    QuestLog& log = *App::CurCardAdventure()->questLog;
    // Must come before LastQuestComplete is asked, or this quest would still count as open and the
    // end of the story would not be announced.
    log.CompleteQuest(data->id);
    CampEvents::FireRefreshCollectables();
    if (log.LastQuestComplete()) CommonEvents::FireLastQuestComplete();
    banner->self.SetAsLastSibling();
}

}  // namespace Tessal
