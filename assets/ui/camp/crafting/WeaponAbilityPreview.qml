import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "WeaponAbilityPreview" }

    Scrim { color: Theme.alpha(Theme.night, 0.9) }
    BaseCardView { id: cardView; anchors.centerIn: parent; scale: 1.55 }
    TapArea {
        id: closeButton
        anchors.fill: parent

        OutlinedText { anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 560 } text: "Tap to close" }
    }
}
