import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "LanguageStudyPage"; property string tag: "Language" }

    Column {
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gapLarge

        HeadingText { width: parent.width; size: Theme.titleSize; text: "Language" }
        LanguageProgressWidget { width: parent.width }
        Panel {
            width: parent.width
            height: studyColumn.height + 2 * padding
            look: "platform"

            Column {
                id: studyColumn
                x: parent.padding; y: parent.padding
                width: parent.width - 2 * parent.padding
                spacing: Theme.gap

                IconPlate { anchors.horizontalCenter: parent.horizontalCenter; source: "icon:open-book"; tone: "blue" }
                BodyText { width: parent.width; text: "Choose the topics that your battles and training ask about." }
                Button { id: studyButton; anchors.horizontalCenter: parent.horizontalCenter; width: 640; tone: "blue"; text: "Choose What to Study" }
            }
        }
    }
}
