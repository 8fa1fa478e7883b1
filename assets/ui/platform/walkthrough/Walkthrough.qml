import QtQuick
import Tessal

// The tour of the shell. The shell keeps its menu bar above it, so that the arrows there can be seen.
Item {
    anchors.fill: parent

    Script {
        type: "Walkthrough"
        property string walkthroughTag: "platform"
        property string dotTemplate: "WalkthroughDot"
        property color dotCompleteColor: Theme.teal
        property var slides: [
            {"tag": "start"},
            {"tag": "home"},
            {"tag": "language"},
            {"tag": "social"},
            {"tag": "button", "showImage": true, "imageSprite": "ui/home"}
        ]
    }

    Item {
        id: mainCg
        anchors.fill: parent

        Blocker { anchors.fill: parent }
        Scrim {}
    }
    Dialog {
        id: menuCg
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3
        title: "Welcome!"
        tone: "teal"

        content: Column {
            spacing: Theme.gap

            IconPlate { id: contentImage; anchors.horizontalCenter: parent.horizontalCenter; source: "ui/home"; tone: "teal"; round: true }
            BodyText { id: bodyText; width: parent.width; rich: true }
            Row { id: dotsParent; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gapSmall }
            Button { id: nextButton; anchors.horizontalCenter: parent.horizontalCenter; width: 520; tone: "teal"; text: "Next" }
        }
    }
}
