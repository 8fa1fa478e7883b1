import QtQuick
import Tessal

// An icon on a coloured plate.
Item {
    id: plate

    property alias source: picture.source
    property string tone: "teal"
    property color color: Theme.tones[tone]
    // Theme.white leaves a coloured picture as it is.
    property color iconColor: Theme.isLight(color) ? Theme.text : Theme.white
    property bool round
    readonly property alias picture: picture

    implicitWidth: 140
    implicitHeight: width

    Slab {
        anchors.fill: parent
        z: -1
        color: plate.color
        line: Math.min(Theme.line, plate.height * 0.05)
        lip: plate.height * 0.06
        radius: plate.height * (plate.round ? 0.5 : 0.26)

        Picture { id: picture; anchors { fill: parent; margins: plate.height * (plate.round ? 0.14 : 0.1) } color: plate.iconColor }
    }
}
