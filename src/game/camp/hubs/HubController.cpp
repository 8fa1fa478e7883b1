/*
 * Runs the hub the player is in and the changes between hubs. HubLoader creates the current hub
 * from its template and, when another is to be opened, covers the screen, lets the old hub leave
 * and loads the next behind the overlay. HubController starts the music, reads the latest visitors
 * and hands them to the avatar spots, and opens menus, conversations and battles in answer to
 * events. The hub to load is passed through curHubId in the adventure state, so that must be set
 * before a load reads it.
 */
#include "game/camp/hubs/HubController.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cloud/DocumentStore.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/camp/conversations/ConversationController.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/QuestMenu.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/audio/AudioController.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/platform/profile/PlayerCardMenu.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float OverlayFadeSeconds = 0.5f;
constexpr float LeaveSeconds = 0.25f;
// Longer than LeaveSeconds, so the old hub's 0.25 seconds are over before the new hub is created
// at 0.35.
constexpr float NewHubDelay = 0.35f;

// Gives null when no hub has the id; LoadCurrentHub then falls back to hub 0.
const HubData* FindHub(int id) {
    return FirstOrNull(App::assets->CurGame()->hubs, [id](const HubData* hub) { return hub->id == id; });
}

}  // namespace

TESSAL_COMPONENT(HubController);
TESSAL_COMPONENT(HubLoader);

void HubController::OnCreate() {
    Subscribe(CampEvents::OnConversationStart, &HubController::StartConversation);
    Subscribe(CommonEvents::OnQuestStart, &HubController::StartQuest);
    Subscribe(CommonEvents::OnQuestComplete, &HubController::CompleteQuest);
    Subscribe(CampEvents::OnInvasionWaveStart, &HubController::StartInvasionBattle);
    Subscribe(CampEvents::OnFrontierStart, &HubController::StartFrontierBattle);
    Subscribe(CommonEvents::OnTriggerStoryCompleteScreen, &HubController::TriggerStoryCompleteScreen);
    Subscribe(PlatformEvents::OnOpenPlayerCardInGame, &HubController::OpenPlayerCardWithId);
}

void HubController::OnStart() {
    hubCamera->Initialize(cameraData);
    App::GetAudioController()->PlayBgm(bgm, 0);
    const CardAdventureState& story = *App::CurCardAdventure();
    if (*discoveryMilestone != Milestones::Milestone::None) {
        story.milestones->SetMilestoneComplete(discoveryMilestone);
    }
    if (CurEducationState().curUnitMastered) {
        Log::Info("Unit complete!");
        Instantiate(*unitCompleteMenuTemplate, menuParent);
    }
    // Records the visit before the visitors are read, though LoadHubAvatars does not count on
    // finding it.
    App::save->SaveAvatarAtHub(hubData->id);
    // The spots have to be collected before the load starts, because their number sets how many
    // players are asked for.
    DelayFrames(1, [this] {
        avatarSpots.clear();
        for (const SceneObject& spot : Scenes::FindAllWithTag("HubAvatar")) {
            if (const Ref<HubAvatar> avatar = spot.GetComponent<HubAvatar>()) avatarSpots.push_back(avatar);
        }
        LoadHubAvatars();
    });
}

Task<> HubController::LoadHubAvatars() {
    hubAvatars.clear();
    try {
        // Newest first, and two more than there are spots: 4 spots ask for 6 players, so 5 remain
        // if the player's own entry is removed.
        const auto documents = co_await App::db->HubStateDoc(hubData->id)
                                   .Collection("players")
                                   .OrderByDescending("timestamp")
                                   .Limit(static_cast<int>(avatarSpots.size()) + 2)
                                   .Get();
        for (const DocumentSnapshot& document : documents) {
            hubAvatars.emplace_back(document.Data());
            Log::Info("HUB AVATAR: {}", hubAvatars.back().id);
        }
    } catch (const std::exception& error) {
        // The hub works without its visitors.
        Log::Warning("The players at hub {} could not be read: {}", hubData->id, error.what());
        co_return;
    }

    const std::string userId = App::UserId();
    const auto isPlayer = [&userId](const HubAvatarState& each) { return each.id == userId; };
    const bool hasPlayerSpot = Any(avatarSpots, [](const Ref<HubAvatar>& spot) { return *spot->isPlayerAvatar; });
    if (!hasPlayerSpot) {
        // Without a spot marked for the player, their entry has no place to go.
        std::erase_if(hubAvatars, isPlayer);
    } else if (!Any(hubAvatars, isPlayer)) {
        // When there are already as many entries as spots, the first, which is the newest, makes
        // way for the player's.
        if (hubAvatars.size() >= avatarSpots.size() && !hubAvatars.empty()) hubAvatars.erase(hubAvatars.begin());
        // Built from the user record, for when the query did not return the player's visit. Its
        // place at the end does not matter, since PlaceAvatars looks it up by id.
        hubAvatars.push_back(HubAvatarState::CurPlayersHubState());
    }
    PlaceAvatars();

    const bool othersShown = hubData->id == 0 ? App::remoteConfig->GetBool("enable_avatars_in_camp")
                                              : App::remoteConfig->GetBool("enable_avatars_in_hubs");
    if (othersShown) co_return;
    for (const Ref<HubAvatar>& spot : avatarSpots) {
        if (!spot->isPlayerAvatar) spot->self.SetActive(false);
    }
}

void HubController::PlaceAvatars() {
    const std::string userId = App::UserId();
    if (const HubAvatarState* own = FindIf(hubAvatars, [&](const HubAvatarState& each) { return each.id == userId; })) {
        playersAvatarState = *own;
        if (const auto spot =
                FirstOrNull(avatarSpots, [](const Ref<HubAvatar>& each) { return *each->isPlayerAvatar; })) {
            spot->Initialize(playersAvatarState, spot->idleAnimation);
        }
    }

    // A random key per spot shuffles the spots: keys 0.7, 0.2 and 0.5 for A, B and C give the
    // order B, C, A. With two visitors, B and C are filled and A is switched off.
    std::vector<std::pair<float, Ref<HubAvatar>>> keyed;
    for (const Ref<HubAvatar>& spot : avatarSpots) {
        if (!spot->isPlayerAvatar) keyed.emplace_back(Random::Value(), spot);
    }
    std::ranges::sort(keyed, {}, [](const auto& each) { return each.first; });
    // Visitors keep the order of hubAvatars, so the ones left over when the spots run out are
    // those at its end.
    const auto others = Where(hubAvatars, [&](const HubAvatarState& each) { return each.id != userId; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const Ref<HubAvatar>& spot = keyed[i].second;
        if (i < others.size()) {
            spot->Initialize(others[i], spot->idleAnimation);
        } else {
            spot->self.SetActive(false);
        }
    }
}

// The delay goes to the music alone; Destroy is given only the duration.
void HubController::LeaveHub(float duration, float delay) {
    AdventureEvents::FireBackToMap();
    AudioEvents::FireFadeOutMusic(duration, delay, false);
    Destroy(duration);
}

void HubController::GoToCamp() {
    // HubLoader listens for this event and makes the change, which includes destroying this hub.
    CampEvents::FireOpenHub(FindHub(0));
}

void HubController::StartConversation(const SpeakerData* owner,
                                      const std::shared_ptr<const Conversation>& conversation) {
    Log::Info("Starting conversation!");
    Instantiate<ConversationController>(*conversationTemplate, conversationParent)->Initialize(owner, conversation);
}

void HubController::OpenPlayerCardWithId(const std::string& id) {
    Instantiate<PlayerCardMenu>(*playerCardTemplate, menuParent)->Initialize(id);
}

void HubController::StartQuest(const QuestData* quest, float delay) {
    Instantiate<QuestMenu>(*questMenuTemplate, menuParent)->Initialize(quest, QuestMenu::State::New, true, delay);
}

void HubController::CompleteQuest(const QuestData* quest, bool playSound, float delay) {
    App::CurCardAdventure()->questLog->SetQuestRewardReady(quest->id);
    Instantiate<QuestMenu>(*questMenuTemplate, menuParent)
        ->Initialize(quest, QuestMenu::State::Complete, playSound, delay);
}

void HubController::StartInvasionBattle(const InvasionData* invasion, int waveId) {
    // The scene change carries neither invasion nor wave, so they are noted in the log first.
    App::CurCardAdventure()->invasionLog->Set(invasion->id, waveId);
    StartRoutine(App::FadeToScene(SceneName::StandaloneBattle, false));
}

void HubController::StartFrontierBattle(const FrontierData* frontier, int difficultyId) {
    Log::Info("Starting frontier battle id: {} difficulty: {}", frontier->id, difficultyId);
    // Stored and saved first, since the scene change is not told which frontier or difficulty was
    // picked.
    App::CurCardAdventure()->lastFrontierData = {frontier->id, difficultyId};
    App::save->SaveGame();
    StartRoutine(App::FadeToScene(SceneName::StandaloneBattle, false));
}

void HubController::TriggerStoryCompleteScreen() {
    const Ref<BannerScreen> banner = BannerScreen::Open(App::OverlayParent(), false);
    banner->AddStoryModeCompleteContent();
    banner->StartContent();
}

void HubLoader::OnCreate() {
    Subscribe(CampEvents::OnOpenHub, &HubLoader::ChangeHub);
    Subscribe(CampEvents::OnChatBubbleVisible, &HubLoader::SetChatArrowVisible);
}

void HubLoader::OnStart() {
    StartRoutine(LoadCurrentHub(0));
}

Routine HubLoader::LoadCurrentHub(float delay) {
    co_await Seconds(delay);
    if (delay <= 0) co_await Frames(1);
    const HubData* hub = FindHub(App::CurCardAdventure()->curHubId);
    if (!hub) hub = FindHub(0);
    curHub = Instantiate<HubController>(hub->hubTemplate, hubParent);
    transitionOverlay.FadeTo(0, OverlayFadeSeconds).OnComplete(this, [this] {
        transitionOverlay.SetBlocksInput(false);
    });
    // 0 is neither side, so both arrows are hidden for a new hub unless 0 was already the
    // position.
    SetChatArrowVisible(0);
}

void HubLoader::SetTransitionOverlayVisible(bool visible, std::function<void()> callback) {
    // The callback comes after the fade, so with visible true it runs behind a fully opaque
    // overlay.
    transitionOverlay.FadeTo(visible ? 1 : 0, OverlayFadeSeconds).OnComplete(this, [this, visible, callback] {
        transitionOverlay.SetBlocksInput(visible);
        if (callback) callback();
    });
}

void HubLoader::ChangeHub(const HubData* hubData) {
    // LoadCurrentHub reads this id later, so it must be set before the fade's callback starts the
    // load.
    App::CurCardAdventure()->SetCurrentHub(hubData->id);
    SetTransitionOverlayVisible(true, [this] {
        if (curHub) curHub->LeaveHub(LeaveSeconds, 0);
        // A change takes 0.5 seconds to cover, 0.35 to wait and 0.5 to uncover: 1.35 in all.
        StartRoutine(LoadCurrentHub(NewHubDelay));
    });
}

void HubLoader::SetChatArrowVisible(int position) {
    if (position == curChatArrowPosition) return;
    curChatArrowPosition = position;
    // An out-of-range position such as 2 is remembered but leaves both arrows as they are.
    if (position < -1 || position > 1) return;
    const SceneObject left = Scenes::FindWithTag("ChatArrowLeft");
    const SceneObject right = Scenes::FindWithTag("ChatArrowRight");
    const auto show = [](const SceneObject& arrow, bool shown) {
        if (!arrow) return;
        arrow.SetAlpha(shown ? 1 : 0);
        // A hidden arrow must not catch taps, as alpha 0 only makes it invisible.
        CanvasGroup(arrow).SetBlocksInput(shown);
    };
    show(left, position == -1);
    show(right, position == 1);
}

}  // namespace Tessal
