import QtQuick
import Tessal

// What cutscenes are made of: give it `panels`. IntroCutscene is one.
Rectangle {
    id: cg

    property alias panels: panelParent.children
    property real delayStartTime: 1.5
    property bool setCurNodeComplete: true
    property string milestoneToComplete: "None"
    property string sfxOnStart
    property string bgm: "music/cutscene"
    property bool revertToPrevBgmAfter
    property bool destroyOnComplete: true

    anchors.fill: parent
    color: Theme.black

    Script { type: "CutsceneController" }

    TapArea {
        id: tapArea
        anchors.fill: parent

        Item { id: panelParent; anchors.fill: parent }
    }
    Button {
        id: skipButton
        anchors { right: parent.right; top: parent.top; margins: 36 }
        width: 250; height: Theme.tapSize
        tone: "parchment"
        size: Theme.bodySize
        text: "Skip"
        icon: "ui/skip"
        iconSize: 44
    }
}
