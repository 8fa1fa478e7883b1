import QtQuick
import Tessal

// A button with a hit area larger than its picture, and a figure drawn where the two meet: over the button in a yard
// that has no bounds of its own, over it with a button of its own, beside it in the slot that holds it, and under it.
Item {
    anchors.fill: parent

    Item {
        id: over
        anchors.fill: parent
        Item {
            id: yard
            TapArea { id: propButton; x: 100; y: 600; width: 800; height: 600; Picture { x: 500; width: 300; height: 300; source: "ui/star" } }
            Picture { id: figure; x: 200; y: 400; width: 300; height: 500; source: "ui/star" }
        }
    }
    Item {
        id: ownButton
        anchors.fill: parent
        visible: false
        Item {
            TapArea { x: 100; y: 600; width: 800; height: 600 }
            Picture { x: 200; y: 400; width: 300; height: 500; source: "ui/star" }
            TapArea { x: 200; y: 400; width: 300; height: 500 }
        }
    }
    Item {
        id: beside
        anchors.fill: parent
        visible: false
        Item {
            x: 100; y: 400; width: 800; height: 800
            TapArea { y: 200; width: 800; height: 600 }
            Picture { x: 100; width: 300; height: 500; source: "ui/star" }
        }
    }
    Item {
        id: under
        anchors.fill: parent
        visible: false
        Item {
            Picture { x: 200; y: 400; width: 300; height: 500; source: "ui/star" }
            TapArea { x: 100; y: 600; width: 800; height: 600 }
        }
    }
}
