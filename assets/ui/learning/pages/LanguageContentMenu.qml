import QtQuick
import Tessal

Page {
    id: page

    look: "platform"
    title: "Choose What to Study"
    hasBack: false

    Script { type: "LanguageContentMenu" }

    ScrollView {
        id: contentScrollRect
        anchors { top: page.bar.bottom; bottom: footer.top; left: parent.left; right: parent.right }

        Column {
            id: unitParent
            width: page.width
            padding: Theme.margin
            leftPadding: (page.width - Theme.contentWidth) / 2
            spacing: 32
        }
    }
    ScrollBar { view: contentScrollRect }
    Blocker {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 220

        Rectangle { anchors.fill: parent; color: Theme.platformCard }
        Rectangle { width: parent.width; height: 4; color: Theme.platformEdge }
        Button { id: closeButton; anchors.centerIn: parent; width: 720; text: "Save Focus" }
    }
}
