import QtQuick
import Tessal

// The question that lies across a turned hand card. The card makes it when it is first asked one.
Item {
    anchors.centerIn: parent
    width: parent ? parent.height : 0; height: parent ? parent.width : 0
    rotation: 90
    visible: false

    Panel { anchors.fill: parent; look: "parchment"; radius: Theme.radiusLarge }
    QuestionCard { id: questionCard; anchors { fill: parent; margins: Theme.gap } }
}
