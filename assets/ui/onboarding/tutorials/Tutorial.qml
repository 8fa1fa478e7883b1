import QtQuick
import Tessal

// What the tutorials are made of. It fills the screen, and belongs above everything that it explains.
Item {
    id: tutorial

    property string tutorialTag
    property bool tutorialEndsItself: true
    property string prereqMilestone: "None"
    property string completionMilestone: "None"
    property string showOnEnemy
    // For each step {}, or {arrow: <what one of `arrows` points at>, hideButton: true}.
    property var stepDataList: []
    property alias arrows: arrowParent.children
    // Where the middle of the panel is, as a part of the height.
    property real panelY: 0.5

    anchors.fill: parent

    Script { type: "TutorialController" }

    TutorialOverlay { id: overlayCg; opacity: 0; Scene.blocksInput: false }
    Item {
        id: cg
        anchors.fill: parent
        opacity: 0
        Scene.blocksInput: false
        Scene.interactable: false

        Item {
            id: stepParent
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * tutorial.panelY - height / 2
            width: 960; height: 480
        }
        Item { id: arrowParent; anchors.fill: parent }
    }
}
