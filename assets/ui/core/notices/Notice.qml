import QtQuick
import Tessal

Item {
    id: cg

    property bool closeOnAction: true
    property alias confirmText: confirmButton.text
    property alias cancelText: cancelButton.text
    // Items to show between the text and the buttons.
    property alias extras: extras.children

    anchors.fill: parent

    Script { type: "Notice"; property Item titleText: dialog.label }

    Scrim {}
    Dialog {
        id: dialog
        title: "Notice"
        content: Column {
            spacing: Theme.gapLarge

            BodyText { id: bodyText; width: parent.width }
            Row { id: extras; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button { id: cancelButton; width: 380; tone: "wood"; text: "Cancel" }
                Button { id: confirmButton; width: 380; text: "OK" }
            }
        }
    }
}
