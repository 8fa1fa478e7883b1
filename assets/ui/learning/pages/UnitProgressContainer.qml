import QtQuick
import Tessal

Item {
    id: medal

    implicitWidth: 180
    implicitHeight: width

    Script { type: "UnitProgressContainer"; property string completeFill: "learning/ring-complete" }

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.platformEdge }
    Picture { id: progressGauge; anchors.fill: parent; source: "learning/ring"; fillMode: Picture.Radial; fill: 0 }
    Rectangle {
        anchors { fill: parent; margins: medal.width * 0.11 }
        radius: width / 2
        color: Theme.teal
        border { width: medal.width * 0.03; color: Theme.white }

        Picture { id: iconImage; anchors { fill: parent; margins: medal.width * 0.16 } }
    }
}
