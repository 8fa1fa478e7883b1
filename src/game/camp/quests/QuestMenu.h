/*
 * Declares the quest window and the reward rows it fills. QuestMenu is opened through Initialize
 * for one given quest or through InitializeLog for the active ones; both set the state, which
 * Close later uses to choose between accepting the quest, opening the rewards and simply leaving.
 * Texts, images, sounds and timings are bound by name, and the settings carry defaults.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/time/Ease.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class QuestData;
class QuestState;
class Rays;
struct LootQuantity;

/// One reward of a quest: experience or loot.
class QuestReward : public Component {
public:
    // Fills the row for loot; InitializeExp fills it for experience, with the total and not the
    // number of kills.
    void Initialize(const LootQuantity& loot);
    void InitializeExp(int numExp);

private:
    Image icon{this, "icon"};
    Text label{this, "label"};
    Setting<Sprite> expIcon{this, "expIcon"};
};

/// Shows one quest: just started, in the log, or finished, when its button hands out the rewards.
class QuestMenu : public Component {
public:
    enum class State { New, Active, Complete };

    // The delay, in seconds, holds back the slide-in and the sounds alike.
    void Initialize(const QuestData* questData, State state, bool playSound, float delay);
    void InitializeLog();
    /// Acts once: the menu is on its way out after that.
    void Close();

    // Not owned. Null while the log shows its empty panel.
    const QuestData* data = nullptr;
    State state = State::New;
    // Worked out when the quest is shown and passed on to the banner at closing.
    int expRewardAmount = 0;
    // Filled by InitializeLog only.
    std::vector<const QuestData*> allQuests;
    // Null when the quest shown is not active.
    std::shared_ptr<QuestState> questState;
    bool playSound = true;

private:
    void OnCreate() override;
    void SetQuestInFocus(const QuestData* quest);
    void SetProgress();
    void SetComplete(float openDelay);
    void MoveMenuIn(float delay);
    void OpenRewardsScreen();

    SceneObject questMenuObj{this, "questMenuObj"};
    SceneObject noQuestsMenuObj{this, "noQuestsMenuObj"};
    CanvasGroup backgroundCg{this, "backgroundCg"};
    CanvasGroup menuCg{this, "menuCg"};
    // Bound to the same object as menuCg: one handle moves it, the other fades it.
    SceneObject menuTransform{this, "menuCg"};
    Text title{this, "title"};
    Text description{this, "description"};
    Text progressText{this, "progressText"};
    Image avatar{this, "avatar"};
    Image badgeImage{this, "badgeImage"};
    PrimaryButton closeButton{this, "closeButton"};
    Button emptyCloseButton{this, "emptyCloseButton"};
    Link<Rays> rays{this, "rays"};
    SceneObject rewardList{this, "rewardList"};
    Setting<std::string> rewardTemplate{this, "rewardTemplate", "QuestReward"};
    Setting<Sound> sfxOpenNew{this, "sfxOpenNew", {}};
    Setting<Sound> sfxOpenComplete{this, "sfxOpenComplete", {}};
    Setting<Sound> sfxCloseNew{this, "sfxCloseNew", {}};
    Setting<Sound> sfxBadge{this, "sfxBadge", {}};
    Setting<float> transformY{this, "transformY", 100.f};
    Setting<float> badgeScale{this, "badgeScale", 1.5f};
    Setting<float> moveInDuration{this, "moveInDuration", 0.75f};
    Setting<float> badgeScaleDuration{this, "badgeScaleDuration", 0.35f};
    Setting<float> badgeScaleDelay{this, "badgeScaleDelay", 1.f};
    Setting<Ease> menuEase{this, "menuEase", Ease::OutCubic};
    // Set by the first Close and never reset.
    bool closed = false;
};

}  // namespace Tessal
