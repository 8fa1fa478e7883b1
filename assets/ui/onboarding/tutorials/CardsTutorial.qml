import QtQuick
import Tessal

// Its owner ends it when the player opens the cards menu.
Tutorial {
    tutorialTag: "cards"
    tutorialEndsItself: false
    completionMilestone: "CardTutorialComplete"
    stepDataList: [{}, {}, {}, {arrow: "CardsButton", hideButton: true}]
    arrows: TutorialArrow { pointsAt: "CardsButton" }
    // Below the player's name plate, whose whole name stays in view.
    panelY: 0.6
}
