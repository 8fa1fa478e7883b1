import QtQuick
import Tessal

Panel {
    id: row

    look: "platform"
    implicitWidth: Theme.contentWidth
    implicitHeight: lines.height + 2 * lines.y + 8

    Script { type: "UnitContainer" }

    Column {
        id: lines
        x: 32; y: 32
        width: row.width - 2 * x
        spacing: Theme.gap

        Item {
            width: parent.width
            height: progressContainer.height

            UnitProgressContainer { id: progressContainer }
            Label {
                id: unitTitle
                anchors { left: progressContainer.right; right: parent.right; leftMargin: 32 }
                height: 76
                align: Text.AlignLeft
                size: Theme.headingSize
                bold: true
                fit: true
                color: Theme.ink
            }
            Label {
                id: unitDescription
                anchors { top: unitTitle.bottom; bottom: parent.bottom; left: unitTitle.left; right: parent.right }
                align: Text.AlignLeft
                verticalAlign: Text.AlignTop
                size: 36
                fit: true
                color: Theme.textSoft
            }
        }
        Row {
            spacing: Theme.gap

            Button {
                id: showTopicsButton
                width: (lines.width - Theme.gap) / 2
                height: Theme.tapSize
                text: categoryParent.visible ? "Hide Topics" : "Show Topics"
                icon: categoryParent.visible ? "ui/up" : "ui/down"
                iconSize: 44
                size: Theme.bodySize
                tone: "parchment"
            }
            PracticeButton {
                id: practiceUnitButton
                width: showTopicsButton.width

                Script { type: "PracticeUnitButton" }
            }
        }
        Grid { id: categoryParent; visible: false; columns: 2; spacing: Theme.gap }
    }
}
