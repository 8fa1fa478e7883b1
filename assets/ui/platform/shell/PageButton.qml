import QtQuick
import Tessal

// A button of the shell's menu bar. It stands raised in its colour while its page is shown.
Item {
    id: root

    property string page: "Home"
    property alias text: button.text
    property alias icon: button.icon
    property alias tone: button.tone
    property bool selected

    width: 240; height: 180

    Script { type: "PageButton"; property string page: root.page }

    Item {
        id: background
        anchors.fill: parent

        Tab {
            id: button
            anchors.fill: parent
            selected: root.selected
            restColor: Theme.textSoft
        }
    }
    NotificationBubble { id: notification }
    Picture {
        id: arrowGuide
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 24 - bob
        width: 110; height: 110
        source: "ui/arrow"
        rotation: 90
        color: Theme.gold
        outline: 7
        outlineColor: Theme.ink
        z: 2

        property real bob
        SequentialAnimation on bob {
            running: arrowGuide.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 24; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { from: 24; to: 0; duration: 500; easing.type: Easing.InOutSine }
        }
    }
}
