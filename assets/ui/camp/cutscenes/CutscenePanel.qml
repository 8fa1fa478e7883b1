import QtQuick
import Tessal

// A picture of 1440 by 2400 whose lowest quarter is dark, and `dialogue`: [{text: "…"}, {text: "…", delay: 1}].
Item {
    id: panelCG

    property alias picture: picture.source
    property var dialogue: []
    property real textFadeDuration: 0.5
    // A whole line shows, and a tap moves on.
    property bool waiting

    anchors.fill: parent
    opacity: 0

    Script { type: "CutscenePanel" }

    // The picture covers the screen, a little larger than it. On a screen much taller than the picture it covers the
    // width and most of the height, from the top, so that nobody at its sides is cut away; its dark foot fades into the
    // ground below it.
    Picture {
        id: picture

        readonly property real fill: Math.max(panelCG.width / width, Math.min(panelCG.height / height, 1.1 * panelCG.width / width)) * 1.06
        readonly property real foot: y + height * fill

        x: (panelCG.width - width) / 2
        y: Math.min(0, (panelCG.height - height * fill) / 2)
        width: 1440; height: 2400
        transformOrigin: Item.Top
        scale: fill
    }
    Rectangle {
        visible: picture.foot < panelCG.height
        anchors { left: parent.left; right: parent.right }
        y: picture.foot - 240
        height: 240
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.black }
        }
    }
    OutlinedText {
        id: dialogueText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
        width: Theme.contentWidth - 2 * Theme.gap
        height: parent.height * 0.17
        size: 52
        bold: false
        fit: true
        lineSpacing: 1.1
        color: Theme.textLight
        outlineColor: Theme.night
        opacity: 0
    }
    Picture {
        id: prompt
        visible: panelCG.waiting
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        width: 64; height: 64
        source: "ui/down"
        color: Theme.gold

        SequentialAnimation on opacity {
            running: prompt.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.35; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
