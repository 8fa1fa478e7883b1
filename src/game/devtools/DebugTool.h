#pragma once

#include "engine/time/Ease.h"

namespace Tessal {

/// The developer panel's own values. Nothing of them is saved, and their readers heed the switches only in a debug
/// build.
class DebugTool {
public:
    static DebugTool Instance;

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
};

inline DebugTool DebugTool::Instance;

}  // namespace Tessal
