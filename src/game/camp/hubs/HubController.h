#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/camp/hubs/HubAvatar.h"
#include "game/core/views/CameraData.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

class Conversation;
class FrontierData;
class HubData;
class InvasionData;
class QuestData;
class SpeakerData;

/// Runs the hub on screen: its camera and music, the players who were there, and the menus that its conversations
/// lead to.
class HubController : public Component {
public:
    /// Fades the music and removes the hub.
    void LeaveHub(float duration, float delay);
    void GoToCamp();

    void StartConversation(const SpeakerData* owner, const std::shared_ptr<const Conversation>& conversation);
    void StartQuest(const QuestData* quest, float delay);
    void CompleteQuest(const QuestData* quest, bool playSound, float delay);
    void StartInvasionBattle(const InvasionData* invasion, int waveId);
    void StartFrontierBattle(const FrontierData* frontier, int difficultyId);
    void TriggerStoryCompleteScreen();
    void OpenPlayerCardWithId(const std::string& id);
    const Sound& Music() const { return *bgm; }

    Setting<const HubData*> hubData{this, "hubData"};
    std::vector<HubAvatarState> hubAvatars;
    HubAvatarState playersAvatarState;
    std::vector<Ref<HubAvatar>> avatarSpots;

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> LoadHubAvatars();
    void PlaceAvatars();

    Setting<CameraData> cameraData{this, "cameraData"};
    Setting<Sound> bgm{this, "bgm"};
    SceneObject conversationParent{this, "conversationParent"};
    SceneObject menuParent{this, "menuParent"};
    Link<HubCamera> hubCamera{this, "hubCamera"};
    Setting<std::string> conversationTemplate{this, "conversationTemplate", "ConversationOverlay"};
    Setting<std::string> questMenuTemplate{this, "questMenuTemplate", "QuestMenu"};
    Setting<std::string> unitCompleteMenuTemplate{this, "unitCompleteMenuTemplate", "UnitCompleteMenu"};
    Setting<std::string> playerCardTemplate{this, "playerCardTemplate", "PlayerCardMenu"};
    Setting<Milestones::Milestone> discoveryMilestone{this, "discoveryMilestone", Milestones::Milestone::None};
};

/// Shows one hub at a time, behind a fade when it changes. The arrows that point at a speaker off the screen are the
/// hub's own, tagged "ChatArrowLeft" and "ChatArrowRight", so that its menus cover them.
class HubLoader : public Component {
public:
    void ChangeHub(const HubData* hubData);
    void SetChatArrowVisible(int position);

    Ref<HubController> curHub;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadCurrentHub(float delay);
    void SetTransitionOverlayVisible(bool visible, std::function<void()> callback);

    CanvasGroup transitionOverlay{this, "transitionOverlay"};
    SceneObject hubParent{this, "hubParent"};
    int curChatArrowPosition = 0;
};

}  // namespace Tessal
