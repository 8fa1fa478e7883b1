import QtQuick
import Tessal

// Unseen until it is shown.
Item {
    id: cg

    // "Up", "Right", "Down" or "Left".
    property string direction: "Down"
    // The Scene.tag of what it should stand next to. Without one, place it yourself.
    property string pointsAt
    property real movementDistance: 20
    property real movementDuration: 1

    width: 120; height: 120
    opacity: 0

    Script { type: "TutorialArrow" }

    Item {
        id: arrowImage
        anchors.fill: parent

        Picture {
            anchors.fill: parent
            source: "ui/arrow"
            rotation: ({Up: -90, Right: 0, Down: 90, Left: 180})[cg.direction]
            color: Theme.gold
            outline: 7
            outlineColor: Theme.ink
        }
    }
}
