import QtQuick
import Tessal

Item {
    width: Theme.contentWidth; height: 380

    Script { type: "ActionGauge"; property var strikeSfx: ["sfx/strike-0", "sfx/strike-1", "sfx/strike-2", "sfx/strike-3"] }

    OutlinedText {
        id: strikeText

        property int bonus: 0
        readonly property color tone: [Theme.grey, Theme.green, Theme.blue, Theme.purple][Math.min(bonus, 3)]

        width: parent.width; height: 150
        size: Theme.displaySize
        gradient: [Theme.white, Theme.light(tone)]
    }
    Picture {
        id: barImage
        anchors.bottom: parent.bottom
        width: parent.width; height: 170

        Item { id: strikeZoneContainer; anchors { fill: parent; margins: 30; leftMargin: 42; rightMargin: 42 } }
        Item {
            anchors.fill: strikeZoneContainer

            Picture {
                id: caret
                x: -width / 2; y: -85
                width: 80; height: 240

                Script { type: "ActionCaret" }
            }
        }
    }
}
