import QtQuick
import Tessal

Page {
    id: page

    look: "platform"
    title: "Settings"
    hasBack: true

    Script { type: "AccountMenu" }

    Column {
        anchors { top: page.body.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap

        Panel {
            width: parent.width
            height: accountColumn.height + 2 * padding
            look: "platform"

            Column {
                id: accountColumn
                x: parent.padding; y: parent.padding
                width: parent.width - 2 * parent.padding
                spacing: Theme.gap

                HeadingText { width: parent.width; text: "Account" }
                BodyText { id: accountText; width: parent.width; color: Theme.textSoft }
                Button { id: signOutButton; anchors.horizontalCenter: parent.horizontalCenter; width: 600; tone: "red"; text: "Sign Out" }
            }
        }
    }
}
