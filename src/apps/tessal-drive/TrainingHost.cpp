/*
 * Runs training from a button in a scene. A tap only fires the start event; the subscription to
 * that event hides the button, creates the manager under menuParent and hands it the avatar, so a
 * start fired from elsewhere takes the same path. The completion event brings the button back for
 * another round.
 */
#include "game/champions/training/TrainingManager.h"
#include "game/champions/views/TrainingAvatar.h"
#include "game/core/App.h"
#include "game/core/events/ChampionsEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

/// A scene for scripts that opens training as the home page does, for a signed-in player.
class TrainingHost : public Component {
    void OnStart() override {
        // App::save and its user are dereferenced unchecked, so both must exist by the time this
        // component starts.
        GetComponentOf(trainingAvatar)->Initialize(App::save->user->avatar, true);
        trainingButton.OnTap(this, [] { PlatformEvents::FireStartTraining(); });
        Subscribe(PlatformEvents::OnStartTraining, [this] {
            trainingButton.SetActive(false);
            Instantiate<TrainingManager>(menuParent)->StartTraining(trainingAvatar);
        });
        Subscribe(ChampionsEvents::OnTrainingComplete, [this] { trainingButton.SetActive(true); });
    }

    Ref<PlatformAvatar> GetComponentOf(const Ref<TrainingAvatar>& avatar) const {
        return avatar->self.GetComponent<PlatformAvatar>();
    }

    Link<TrainingAvatar> trainingAvatar{this, "trainingAvatar"};
    Button trainingButton{this, "trainingButton"};
    SceneObject menuParent{this, "menuParent"};
};

TESSAL_COMPONENT(TrainingHost);

}  // namespace Tessal
