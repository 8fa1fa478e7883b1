import QtQuick
import Tessal

Tutorial {
    Scene.tag: "BattleTutorial"
    tutorialTag: "battle"
    completionMilestone: "BattleTutorialComplete"
    stepDataList: [{}, {arrow: "CardHand"}, {arrow: "Energy"}, {arrow: "EnemyIntent"}, {arrow: "EnemyIntent"}, {}]
    arrows: [
        TutorialArrow { pointsAt: "CardHand" },
        TutorialArrow { pointsAt: "Energy"; direction: "Left" },
        TutorialArrow { pointsAt: "EnemyIntent"; direction: "Right" }
    ]
    panelY: 0.48
}
