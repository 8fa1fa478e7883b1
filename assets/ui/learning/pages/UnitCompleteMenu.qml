import QtQuick
import Tessal

Item {
    id: mainCg

    anchors.fill: parent
    opacity: 0

    Script { type: "UnitCompleteMenu"; property string sfxUnitComplete: "sfx/unit-complete" }

    Scrim { color: Theme.alpha(Theme.night, 0.92) }
    Item {
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: 1560

        Rays { id: rays; x: (parent.width - width) / 2; y: 480 - height / 2 }
        Ribbon { id: titleTransform; width: parent.width; height: 190; text: "Unit Complete!"; tone: "gold" }
        Item {
            id: containerCg
            y: 270
            width: parent.width

            UnitProgressContainer { id: unitProgress; anchors.horizontalCenter: parent.horizontalCenter; width: 420 }
            OutlinedText { id: unitName; y: 460; width: parent.width; height: 140; size: 84; fit: true }
        }
        Panel {
            id: nextUpCg
            anchors.bottom: parent.bottom
            width: parent.width
            height: 600

            Column {
                anchors { fill: parent; margins: 64; topMargin: Theme.gapLarge }
                spacing: Theme.gap

                Label { id: nextUnitLabel; width: parent.width; height: 150; size: Theme.headingSize; fit: true; color: Theme.ink }
                Button { id: nextUnitButton; width: parent.width; text: "Start Next Unit" }
                Button { id: keepFocusButton; width: parent.width; text: "Keep Practicing This One"; tone: "white" }
            }
        }
    }
}
