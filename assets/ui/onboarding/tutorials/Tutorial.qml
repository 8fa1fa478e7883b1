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
    // Where the middle of the panel is, as a part of the height; or, where `panelTop` is set, where its top is, in
    // design units from the top of the screen.
    property real panelY: 0.5
    property real panelTop: -1
    // Less than the steps' longest text can use, where the panel must fit between things that it leaves in view.
    property real panelHeight: 480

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
            y: tutorial.panelTop >= 0 ? tutorial.panelTop : parent.height * tutorial.panelY - height / 2
            width: 960; height: tutorial.panelHeight
        }
        Item { id: arrowParent; anchors.fill: parent }
    }
}
