import QtQuick
import Tessal

// Its owner opens the choice of difficulty after the last step, and closing that ends the tutorial.
Tutorial {
    tutorialTag: "routes"
    tutorialEndsItself: false
    completionMilestone: "RouteTutorialComplete"
    stepDataList: [{}, {}, {arrow: "ReturnToCamp"}, {}, {}]
    arrows: TutorialArrow { pointsAt: "ReturnToCamp"; direction: "Up" }
}
