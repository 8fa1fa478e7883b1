import QtQuick
import Tessal

// Deletes the account, once the player has ticked that they understand.
Item {
    anchors.fill: parent
    z: 4

    Script { type: "DeleteAccountMenu" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Delete Account"
        tone: "red"
        closable: true
        content: Column {
            spacing: Theme.gap

            BodyText { width: parent.width; text: "Your account, your hero, your progress in every language, your gear and your ludos are deleted for good. This cannot be undone." }
            Radio {
                id: toggle
                width: parent.width
                square: true
                text: "I understand"
                Script { type: "ToggleButton" }
            }
            Button { id: deleteButton; anchors.horizontalCenter: parent.horizontalCenter; tone: "red"; text: "Delete" }
        }
    }
    Blocker {
        id: loadingOverlay
        anchors.fill: parent

        Scrim {}
        Spinner { anchors.centerIn: parent; color: Theme.white }
    }
}
