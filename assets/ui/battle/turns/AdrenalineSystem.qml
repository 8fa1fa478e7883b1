import QtQuick
import Tessal

// Five notches that fill with adrenaline. Tapping it explains adrenaline.
Item {
    id: adrenalineCg

    anchors.fill: parent
    Scene.tag: "Adrenaline"

    Script {
        type: "AdrenalineSystem"
        property var notches: [n0, n1, n2, n3, n4]
    }

    Panel {
        id: well
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        // Five flames take 408 units; a narrower meter shows them smaller.
        readonly property real fit: Math.min(1, (width - 12) / 408)

        height: 104
        look: "well"
        radius: height / 2

        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall
            scale: well.fit

            Repeater {
                model: 5
                delegate: Picture { width: 72; height: 72; source: "icon:flame"; color: Theme.alpha(Theme.ink, 0.45) }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall
            scale: well.fit

            AdrenalineNotch { id: n0 }
            AdrenalineNotch { id: n1 }
            AdrenalineNotch { id: n2 }
            AdrenalineNotch { id: n3 }
            AdrenalineNotch { id: n4 }
        }
    }
    TapArea { id: tooltipButton; anchors.fill: parent }
}
