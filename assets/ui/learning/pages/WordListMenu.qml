import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "WordListMenu" }

    Page {
        id: page
        look: "platform"

        ScrollView {
            id: list
            anchors { top: page.bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

            Column {
                width: page.width
                padding: Theme.margin
                leftPadding: (page.width - Theme.contentWidth) / 2
                spacing: 32

                Item {
                    width: Theme.contentWidth
                    height: progressContainer.height

                    UnitProgressContainer { id: progressContainer }
                    Button {
                        id: descriptionButton
                        anchors { right: parent.right; left: progressContainer.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                        text: "About This Topic"
                        icon: "ui/info"
                        tone: "parchment"
                    }
                }
                Column { id: wordListCardParent; width: Theme.contentWidth; spacing: 20 }
            }
        }
        ScrollBar { view: list }
    }
    Item { id: packDescriptionParent; anchors.fill: parent }
}
