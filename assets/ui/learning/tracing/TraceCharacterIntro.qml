import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "TraceCharacterIntro" }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 40

        ExerciseSheet {
            width: parent.width
            height: 300
            caption: "A new character"
            tone: "gold"

            IconPlate { id: plate; x: 64; y: 64; width: 168; source: "ui/edit"; round: true }
            BodyText {
                anchors { left: plate.right; right: parent.right; margins: 44; verticalCenter: plate.verticalCenter }
                align: Text.AlignLeft
                size: 44
                text: "Watch how it is written, then trace it with your finger."
            }
        }
        Button { id: traceButton; anchors.horizontalCenter: parent.horizontalCenter; width: 560; text: "Trace it" }
    }
}
