import QtQuick
import Tessal

// What the enemy's intent means, or what adrenaline is.
Item {
    id: tooltip

    anchors.fill: parent

    Script { type: "Tooltip"; property Item closeButton: dialog.closeButton; property Item intentIcon: intentIconObj.picture }

    Scrim {}
    Dialog {
        id: dialog
        closable: true
        content: Column {
            spacing: Theme.gap

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150; height: 150

                IconPlate { id: intentIconObj; anchors.fill: parent; tone: "parchment"; iconColor: Theme.text; round: true }
                IconPlate { id: adrenalineIconObj; anchors.fill: parent; tone: "orange"; round: true; source: "icon:heart-beats"; visible: false }
            }
            HeadingText { id: titleText; width: parent.width }
            BodyText { id: descriptionText; width: parent.width }
        }
    }
}
