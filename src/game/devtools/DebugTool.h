#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Ease.h"

namespace Tessal {

/// One operation or property of the developer panel.
struct DebugMember {
    enum class Kind { Button, Switch, Number, Choice, ReadOnly };

    std::string name;
    Kind kind = Kind::Button;
    /// A button's action.
    std::function<void()> press;
    /// A field's value as text: "true" or "false" for a switch, a number, a choice's name.
    std::function<std::string()> read;
    /// Takes what `read` gives; none for a read-only field.
    std::function<void(const std::string&)> write;
    /// The names that a choice goes through.
    std::vector<std::string> choices;
};

struct DebugGroup {
    std::string name;
    std::vector<DebugMember> members;
};

/// The developer panel's object: its operations are the panel's buttons, its properties the panel's fields, by group.
/// Nothing of it is saved, and the readers of its own switches heed them only in a debug build. A command that lacks
/// what it works on, such as an adventure or a course, logs that and does nothing.
class DebugTool {
public:
    static DebugTool Instance;

    /// Every group, in the panel's order.
    std::vector<DebugGroup> Groups();

    // ---- A. Quick Tools
    void FastBattles();
    void EasyAnswers();
    void SetNeverDie();
    void SetBalanceMode();
    void ToggleUnlockAllGear();
    void LogOut();
    void SetActiveQuestComplete();

    // ---- B. State: each writes the adventure and then opens the title scene.
    void ResetGameData();
    void ResetGameDataPostTutorial();
    void SetDataAfterTimberKing();
    void SetDataToLab();
    void SetDataToOdys();
    void CompleteWanderingWoods();
    void FightNogelvi();
    void CompleteUndergrowth();
    void BasicLuminookHsub();
    void CompleteLuminookHub();
    void CompleteDreamlight();
    void GoToTargetQuest();

    // ---- C. Data
    void GetTenKeys();
    void GetThousandGold();
    void GetOneOffering();
    void GetAllRecipes();
    void CraftAllCosmetics();
    void GetAllCollectables();
    void GetMaxResources();
    void AddAllCardsToDeck();

    // ---- D. Level
    void SetLevelToTarget();

    // ---- F. Milestones
    void UnlockRoutes();
    void UnlockHubs();

    // ---- G. Education Completion
    void SetAllButOneQuestionComplete();
    void SetAllQuestionsComplete();
    void DeleteCurrentQuestionsData();

    // ---- H. Misc
    void TriggerLevelUp();
    void TriggerStoryCompleteScreen();
    void StartAutoScroll();

    // ---- I. Notifications
    void SendTestNotification();
    void SendScavengerNotification();
    void RemoveScheduledNotifications();

    // ---- K. Logging
    void PrintCurEducationState();
    void TestTrackFeedback();
    void TestQuestionError();
    /// "N/A" when nobody is signed in.
    static std::string UserId();

    /// For the handlers of CommonEvents::OnStartAutoScroll.
    float autoScrollDuration = 5;
    float autoScrollDelay = 5;
    Ease autoScrollEase = Ease::InOutQuad;

    /// Battle questions answer themselves, rightly.
    bool skipQuestions = false;
    bool forceFrontierEnemy = false;
    /// It loses to forceFrontierEnemy.
    bool forceFrontierBossOrChampion = false;
    /// A round ends after three right answers.
    bool fastTraining = false;
    bool seeAllLevelRewards = false;
    bool unlockAllGear = false;

    int targetLevel = 1;
    int targetQuest = 1;

private:
    /// A fresh adventure with the tutorials behind it, then `quests` started and completed and `routes` found.
    static void SetStoryCheckpoint(int quests, int routes, const std::vector<int>& hubs);
    static void SetAllQuestionsCompleteExceptLast(int answersShort);
};

inline DebugTool DebugTool::Instance;

}  // namespace Tessal
