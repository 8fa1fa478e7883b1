import QtQuick
import Tessal

// Three buttons that fill the screen, each with a surface that stops taps over it: laid beside the first, inside the
// second, and inside a control over the third.
Item {
    anchors.fill: parent

    Item {
        id: beside
        anchors.fill: parent
        TapArea { id: besideButton; anchors.fill: parent }
        Blocker { id: besideCover; x: 100; y: 1200; width: 800; height: 400 }
    }
    Item {
        id: inside
        anchors.fill: parent
        visible: false
        TapArea {
            id: insideButton
            anchors.fill: parent
            Blocker { x: 100; y: 1200; width: 800; height: 400 }
        }
    }
    Item {
        id: overControl
        anchors.fill: parent
        visible: false
        TapArea { id: underButton; anchors.fill: parent }
        TapArea {
            id: skipButton
            x: 700; y: 40; width: 300; height: 200
            Blocker { anchors.fill: parent }
        }
    }
}
