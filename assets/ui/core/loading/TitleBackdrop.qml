import QtQuick
import Tessal

// The title's picture and logo. The picture is larger than most screens, which show its middle.
Item {
    anchors.fill: parent

    Picture {
        anchors.centerIn: parent
        width: 1440; height: 2400
        scale: Math.max(1, parent.width / width, parent.height / height)
        source: "title/background"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            width: 880; height: 670
            source: "title/logo"
        }
    }
}
