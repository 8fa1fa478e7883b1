import QtQuick
import Tessal

Tutorial {
    tutorialTag: "wounds"
    completionMilestone: "WoundTutorialComplete"
    stepDataList: [{arrow: "CardHand"}, {}, {}, {}, {}]
    arrows: TutorialArrow { pointsAt: "CardHand" }
    panelY: 0.3
}
