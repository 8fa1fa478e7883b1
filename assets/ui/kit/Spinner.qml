import QtQuick
import Tessal

// A ring of leaves that turns while something loads.
Item {
    id: spinner

    property alias color: ring.color

    implicitWidth: 120
    implicitHeight: width

    Picture {
        id: ring
        anchors.fill: parent
        source: "ui/spinner"
        color: Theme.green

        NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: spinner.visible }
    }
}
