#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class CollectableSkeleton;
class QuestData;
class RaccoonController;
class TutorialArrow;
class TutorialController;

/// The camp's own hub: its tutorials and pointers, its menus, and the rating prompt once a quest is accepted.
class CampController : public Component {
public:
    void OpenCraftingMenu();
    void OpenCardMenu();
    void TriggerLevelUp();
    void OnQuestAccepted(const QuestData* data);

private:
    void OnCreate() override;
    void OnStart() override;
    /// Brings the scavenger back as soon as his time away is over, even while the camp stays open.
    void OnUpdate() override;
    void CheckAdventurePointer();
    /// Each of Marlow's animals stands in the camp once it is home. One found while the camp is open waits for the
    /// next visit.
    void ShowAnimals();
    Routine RatingCheck();

    Setting<std::string> craftingMenuTemplate{this, "craftingMenuTemplate", "CraftingMenu"};
    Setting<std::string> cardMenuTemplate{this, "cardMenuTemplate", "CardMenu"};
    Setting<std::string> ratingMenuTemplate{this, "ratingMenuTemplate", "RatingMenu"};
    SceneObject menuParentObj{this, "menuParentObj"};
    Setting<Sound> sfxMenuOpen{this, "sfxMenuOpen", {}};
    Setting<const QuestData*> firstQuest{this, "firstQuest"};
    Link<TutorialController> cardsTutorial{this, "cardsTutorial", Optional};
    Link<TutorialArrow> adventureTutorialArrow{this, "adventureTutorialArrow"};
    Link<TutorialArrow> craftingTutorialArrow{this, "craftingTutorialArrow"};
    Button adventureButton{this, "adventureButton"};
    Button craftingButton{this, "craftingButton"};
    Button cardsButton{this, "cardsButton"};
    Link<RaccoonController> raccoon{this, "raccoon", Optional};
    Links<CollectableSkeleton> animals{this, "animals"};
};

/// The buttons that open the quest log and the region map, and lead back to the camp.
class MenuOpener : public Component {
public:
    void OpenQuestLog();
    void OpenAdventureMenu();
    void GoToCamp();
    void OpenCampNotice();
    /// The last quest's panel is held, but not opened.
    void OpenLastQuestComplete() {}

private:
    void OnCreate() override;

    Setting<std::string> questsTemplate{this, "questsTemplate", "QuestMenu"};
    Setting<std::string> lastQuestCompleteTemplate{this, "lastQuestCompleteTemplate", ""};
    SceneObject menuParent{this, "menuParent"};
    Button questLogButton{this, "questLogButton", Optional};
    Button adventureButton{this, "adventureButton", Optional};
    Button campButton{this, "campButton", Optional};
};

}  // namespace Tessal
