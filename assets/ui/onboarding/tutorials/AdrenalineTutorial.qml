import QtQuick
import Tessal

Tutorial {
    tutorialTag: "adrenaline"
    prereqMilestone: "BattleTutorialComplete"
    completionMilestone: "BattleSystemTutorialComplete"
    stepDataList: [{arrow: "Adrenaline"}, {}, {arrow: "Adrenaline"}]
    // From above the meter: to its right, it would lie over End Turn.
    arrows: TutorialArrow { pointsAt: "Adrenaline"; direction: "Down" }
    // Between the enemy's name and health, which keep to the top of the screen, and the two figures' heads. A
    // tablet has no room between them.
    panelTop: 410
    panelHeight: 440
}
