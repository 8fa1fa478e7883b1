import QtQuick
import Tessal

// A count in a ring that fills toward its total.
Panel {
    id: panel

    property color ringColor: Theme.teal

    look: "platform"
    implicitWidth: 228
    implicitHeight: 300

    Script { type: "RadialWidget" }

    Item {
        id: ring
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 168; height: 168

        Picture { anchors.fill: parent; source: "ui/disc"; color: Theme.platformEdge }
        Picture { id: gaugeImage; anchors.fill: parent; source: "ui/disc"; color: panel.ringColor; fill: 0; fillMode: Picture.Radial }
        Picture { anchors.centerIn: parent; width: parent.width - 44; height: width; source: "ui/disc"; color: Theme.platformCard }
        Label { id: valueText; anchors.centerIn: parent; width: parent.width - 56; size: Theme.bodySize; bold: true; fit: true; wrap: false; color: Theme.text }
    }
    BodyText { id: titleText; anchors { top: ring.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter } bold: true; wrap: false }
}
