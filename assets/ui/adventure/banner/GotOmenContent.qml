import QtQuick
import Tessal

Item {
    id: page

    property bool good: true

    anchors.fill: parent

    Script { type: "GotOmenContent"; property string titleText: "An Omen"; property Item omenSprite: plate.picture }

    Panel {
        anchors.centerIn: parent
        width: parent.width; height: column.height + 4 * Theme.gapLarge
        look: "framed"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.gapLarge
            spacing: Theme.gapLarge

            IconPlate { id: plate; anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 340; round: true; tone: page.good ? "teal" : "purple" }
            HeadingText { id: omenTitle; width: parent.width }
            BodyText { id: omenDescription; width: parent.width }
        }
    }
}
