import QtQuick
import Tessal

// A whole screen with a title bar. Anchor what it shows to `body`.
Backdrop {
    id: page

    property alias title: label.text
    property alias backIcon: backButton.icon
    property bool hasBack: true
    property color barColor: look === "platform" ? Theme.teal : Theme.wood
    readonly property alias label: label
    readonly property alias backButton: backButton
    readonly property alias bar: bar
    readonly property alias body: body

    Item {
        id: body
        anchors { top: bar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(Theme.contentWidth, page.width - 2 * Theme.margin)
    }
    Blocker {
        id: bar
        width: parent.width
        height: 184
        z: 1

        Rectangle { anchors { fill: parent; bottomMargin: -12 } color: Theme.shadow }
        Rectangle { anchors.fill: parent; color: Theme.deep(page.barColor) }
        Rectangle { anchors { fill: parent; bottomMargin: Theme.line } color: Theme.shade(page.barColor) }
        Rectangle {
            anchors { fill: parent; bottomMargin: Theme.line + Theme.lip }
            color: page.barColor

            Picture {
                anchors.fill: parent
                source: page.look === "platform" ? "ui/leaves" : "ui/grain"
                mode: Picture.Tile
                opacity: page.look === "platform" ? 0.1 : 1
            }
            OutlinedText {
                id: label
                anchors { fill: parent; margins: 20; leftMargin: 180; rightMargin: 180 }
                size: 64
                fit: true
                outlineColor: Theme.deep(page.barColor)
            }
            IconButton {
                id: backButton
                visible: page.hasBack
                x: 32
                anchors.verticalCenter: parent.verticalCenter
                icon: "ui/back"
            }
        }
    }
}
