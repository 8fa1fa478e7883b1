import QtQuick
import Tessal

// A rule across its parent, parted by a word or a small ornament.
Item {
    id: divider

    property color color: Theme.parchmentEdge
    property bool ornament: true
    property alias text: label.text

    readonly property real opening: label.text !== "" ? label.width + 48 : ornament ? 130 : -4

    implicitWidth: parent ? parent.width : 600
    implicitHeight: opening > 0 ? 44 : 4

    Repeater {
        model: 2

        Rectangle {
            required property int index
            x: index * (divider.width - width)
            y: (divider.height - height) / 2
            width: (divider.width - divider.opening) / 2
            height: 4
            radius: 2
            color: divider.color
        }
    }
    Picture {
        visible: divider.ornament && label.text === ""
        anchors.centerIn: parent
        width: 110; height: 40
        source: "ui/sprig"
        color: divider.color
    }
    Label { id: label; anchors.centerIn: parent; size: Theme.captionSize; bold: true; color: Theme.textSoft }
}
