import QtQuick
import Tessal

// An amount beside its picture: gold, keys, stars.
Item {
    id: chip
    Texts.inside: true

    property alias icon: picture.source
    property alias iconColor: picture.color
    property alias text: label.text
    property alias color: pill.color
    readonly property alias label: label
    readonly property alias picture: picture

    implicitWidth: Math.max(2.2 * height, height + label.implicitWidth + 40)
    implicitHeight: 84

    Rectangle {
        id: pill
        anchors { fill: parent; margins: chip.height * 0.1; leftMargin: chip.height * 0.3; rightMargin: 0 }
        radius: height / 2
        color: Theme.woodDark
        border { width: 5; color: Theme.ink }
    }
    Picture { id: picture; width: chip.height; height: width }
    Label {
        id: label
        anchors { centerIn: parent; horizontalCenterOffset: chip.height / 2 - 10 }
        size: chip.height * 0.48
        bold: true
        color: Theme.isLight(pill.color) ? Theme.ink : Theme.textLight
    }
}
