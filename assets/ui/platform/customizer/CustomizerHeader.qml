import QtQuick
import Tessal

// The top of a page of the customizer.
Item {
    id: header

    property alias title: title.text
    property alias hasBack: backButton.visible
    property bool closable: true
    readonly property alias closeButton: closeButton

    anchors { left: parent.left; right: parent.right; margins: Theme.margin }
    height: Theme.tapSize + 2 * Theme.gap

    IconButton {
        id: backButton
        anchors.verticalCenter: parent.verticalCenter
        icon: "ui/back"
        tone: "white"

        Script { type: "CustomizerBackButton" }
    }
    HeadingText {
        id: title
        x: backButton.visible ? backButton.width + Theme.gap : 0
        anchors.verticalCenter: parent.verticalCenter
    }
    Button {
        id: closeButton
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 250; height: Theme.tapSize
        visible: header.closable
        text: "Done"
    }
}
