import QtQuick
import Tessal

// The pages that explain a card's effects or a combatant's statuses.
Item {
    id: tooltip

    anchors.fill: parent

    Script {
        type: "EffectTooltip"
        property var carets: [caretRow]
        property Item closeButton: dialog.closeButton
    }

    Scrim {}
    Dialog {
        id: dialog
        closable: true
        content: Column {
            spacing: Theme.gap

            StatusEffectIcon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150 }
            HeadingText { id: titleText; width: parent.width }
            BodyText { id: descriptionText; width: parent.width; rich: true }
            Item {
                id: caretRow
                width: parent.width; height: Theme.tapSize

                IconButton { id: backButton; anchors.left: parent.left; icon: "ui/back" }
                IconButton { id: nextButton; anchors.right: parent.right; icon: "ui/next" }
            }
        }
    }
}
