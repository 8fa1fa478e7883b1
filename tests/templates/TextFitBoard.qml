import QtQuick
import Tessal

// Texts that fit their places, and texts that do not, each in a place of its own; code sets what they say.
Item {
    anchors.fill: parent

    Item {
        id: card
        width: 400; height: 300
        Texts.inside: true

        Label { id: fitted; width: 400; height: 100; size: 60; minSize: 20; fit: true }
        Label { id: stubborn; y: 100; width: 400; height: 100; size: 60; minSize: 50; fit: true }
        Label { id: loose; x: 200; y: 200; size: 40 }
        Label { id: faded; y: 100; width: 400; height: 100; size: 60; minSize: 50; fit: true; opacity: 0 }
    }
    Item {
        id: window
        y: 400; width: 300; height: 100
        clip: true

        Label { id: cut; size: 40 }
    }
    Item {
        id: marquee
        y: 600; width: 300; height: 100
        clip: true
        Texts.clipped: true

        Label { id: running; size: 40 }
    }
    ScrollView {
        id: list
        y: 800; width: 300; height: 100

        Column {
            Label { id: listed; size: 40 }
        }
    }
}
