import QtQuick
import Tessal

Tutorial {
    tutorialTag: "weapon-ability"
    prereqMilestone: "BattleTutorialComplete"
    completionMilestone: "WeaponAbilityTutorialComplete"
    stepDataList: [{arrow: "QuickDraw"}, {arrow: "QuickDraw"}, {}]
    arrows: TutorialArrow { pointsAt: "QuickDraw" }
    panelY: 0.3
}
