import QtQuick
import Tessal

// Light that turns slowly behind a reward.
Item {
    id: rays

    property alias color: burst.color

    implicitWidth: 700
    implicitHeight: width

    Picture {
        id: burst
        anchors.fill: parent
        source: "ui/rays"
        color: Theme.gold

        NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
    }
}
