#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class QuestData;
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
    void CheckAdventurePointer();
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
