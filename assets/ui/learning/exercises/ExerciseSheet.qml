import QtQuick
import Tessal

// A sheet of parchment with a caption on its upper edge.
Panel {
    property alias caption: badge.text
    property alias tone: badge.tone

    Badge { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: -26; z: 1; height: 68; tone: "teal" }
}
