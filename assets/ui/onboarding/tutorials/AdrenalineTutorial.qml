import QtQuick
import Tessal

Tutorial {
    tutorialTag: "adrenaline"
    prereqMilestone: "BattleTutorialComplete"
    completionMilestone: "BattleSystemTutorialComplete"
    stepDataList: [{arrow: "Adrenaline"}, {}, {arrow: "Adrenaline"}]
    arrows: TutorialArrow { pointsAt: "Adrenaline"; direction: "Left" }
    panelY: 0.3
}
