import QtQuick
import Tessal

// A course: its flag, its name and the cards completed.
Panel {
    id: cg

    look: "platform"
    implicitWidth: Theme.contentWidth
    implicitHeight: 240

    Script { type: "LanguageCard" }

    Picture {
        id: flagImage
        anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        width: 200; height: 150
        radius: Theme.radiusSmall
        outline: 5; outlineColor: Theme.ink
    }
    Column {
        anchors { left: flagImage.right; leftMargin: Theme.gapLarge; right: activateButton.visible ? activateButton.left : parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        HeadingText { id: titleText; width: parent.width; height: 72; size: Theme.titleSize; align: Text.AlignLeft; fit: true }
        Row {
            spacing: Theme.gapSmall
            HeadingText { id: completedCardsText; color: Theme.blue }
            BodyText { anchors.baseline: completedCardsText.baseline; color: Theme.textSoft; text: completedCardsText.text === "1" ? "card completed" : "cards completed" }
        }
    }
    Button { id: activateButton; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } width: 240; text: "Study" }
}
