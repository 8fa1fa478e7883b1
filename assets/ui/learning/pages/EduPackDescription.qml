import QtQuick
import Tessal

Item {
    id: cg

    anchors.fill: parent

    Script { type: "EduPackDescription"; property real transformDuration: 0.75; property real transformY: 150 }

    Scrim {}
    Dialog {
        id: menuCg
        title: "Topic"
        content: Column {
            spacing: 40

            IconPlate { anchors.horizontalCenter: parent.horizontalCenter; width: 160; round: true; tone: "gold"; source: "learning/word-list" }
            BodyText { id: descriptionText; width: parent.width; size: 42; align: Text.AlignLeft; lineSpacing: 1.1 }
            Button { id: closeButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Continue" }
        }
    }
}
