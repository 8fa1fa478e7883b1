import QtQuick
import Tessal

// Asks before a purchase; then a spinner, and a tick or the reason it failed.
Item {
    anchors.fill: parent

    Script { type: "ConfirmStoreSelectionMenu" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Buy this gear?"
        closable: true
        content: Column {
            spacing: Theme.gap
            StoreSelection { id: itemPreview; anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 520 }
            Button { id: buyButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Buy"; tone: "gold"; icon: "loot/ludo"; iconColor: Theme.white }
        }
    }
    Blocker {
        id: processingScreen
        anchors.fill: dialog

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.alpha(Theme.platformCard, 0.92) }
        Spinner { id: loadingSpinner; anchors.centerIn: parent; color: Theme.gold }
        IconPlate { id: checkMark; anchors.centerIn: parent; width: 240; height: 240; round: true; source: "ui/check"; tone: "green" }
        Column {
            id: errorMessage
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            IconPlate { anchors.horizontalCenter: parent.horizontalCenter; round: true; source: "ui/cross"; tone: "red" }
            HeadingText { width: parent.width; text: "The purchase didn't go through" }
            BodyText { width: parent.width; color: Theme.textSoft; text: "Nothing was spent. Please try again later." }
        }
    }
}
