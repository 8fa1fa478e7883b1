import QtQuick
import Tessal

// Offered once: the hero is strong enough to bring friends.
Item {
    id: cg
    anchors.fill: parent

    Script { type: "ReferralIntroduction" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Bring Your Friends"
        tone: "teal"
        closable: true
        content: Column {
            spacing: Theme.gap
            IconPlate { anchors.horizontalCenter: parent.horizontalCenter; source: "ui/share"; tone: "teal"; round: true }
            BodyText { width: parent.width; text: "Share your code with friends. When they reach level 5, you earn gear that no store sells." }
            Button { id: openButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Invite Friends"; tone: "teal" }
        }
    }
}
