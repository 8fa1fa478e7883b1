import QtQuick
import QtQuick.Layouts
import Tessal

// One of a row of choices. The selected one stands up as a block.
TapArea {
    id: tab
    Texts.inside: true

    property bool selected
    property string tone: "gold"
    property alias text: label.text
    property alias icon: picture.source
    // The lettering while it is not selected.
    property color restColor: Theme.text
    readonly property alias label: label
    readonly property alias picture: picture

    readonly property bool stacked: picture.visible && label.text !== ""

    implicitWidth: 200
    implicitHeight: Theme.tapSize
    Layout.fillWidth: true
    Layout.fillHeight: true

    Slab { id: slab; visible: tab.selected; anchors.fill: parent; z: -1; color: Theme.tones[tab.tone]; lip: 10; radius: 34 }
    Item {
        anchors { fill: parent; margins: 10; bottomMargin: tab.selected ? 20 : 10 }
        opacity: !tab.interactable && !tab.selected ? 0.45 : tab.pressed ? 0.7 : 1

        Picture {
            id: picture
            visible: source !== ""
            anchors { fill: parent; margins: tab.stacked ? 4 : 14; bottomMargin: tab.stacked ? 44 : 14 }
            color: label.color
        }
        Label {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 8; rightMargin: 8 }
            height: tab.stacked ? 44 : parent.height
            size: tab.stacked ? Theme.captionSize : Theme.bodySize
            bold: true
            fit: true
            color: !tab.selected ? tab.restColor : Theme.isLight(slab.color) ? Theme.ink : Theme.white
            outline: tab.selected && !Theme.isLight(slab.color) ? 4 : 0
            outlineColor: Theme.deep(slab.color)
        }
    }
}
