import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "LoadingNotice"; property Item titleText: dialog.label }

    Scrim {}
    Dialog {
        id: dialog
        title: "Loading"
        tone: "orange"
        content: Column {
            spacing: Theme.gapLarge

            BodyText { id: bodyText; width: parent.width }
            Button { id: button; anchors.horizontalCenter: parent.horizontalCenter; icon: "ui/refresh"; text: "Try Again" }
        }
    }
}
