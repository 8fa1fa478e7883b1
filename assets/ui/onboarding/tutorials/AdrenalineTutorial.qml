import QtQuick
import Tessal

Tutorial {
    tutorialTag: "adrenaline"
    prereqMilestone: "BattleTutorialComplete"
    completionMilestone: "BattleSystemTutorialComplete"
    stepDataList: [{arrow: "Adrenaline"}, {}, {arrow: "Adrenaline"}]
    // From above the meter: to its right, it would lie over End Turn.
    arrows: TutorialArrow { pointsAt: "Adrenaline"; direction: "Down" }
    // Below the enemy's name and health.
    panelY: 0.34
}
