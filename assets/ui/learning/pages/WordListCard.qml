import QtQuick
import Tessal

Panel {
    id: card

    component Line: Label {
        width: parent.width
        height: 64
        align: Text.AlignLeft
        fit: true
    }
    component Note: Line {
        height: 44
        size: Theme.captionSize
        color: Theme.textSoft
    }

    look: "platform"
    radius: Theme.radius
    // As wide as the list that holds it, up to the content's width.
    implicitWidth: parent ? Math.min(Theme.contentWidth, parent.width - parent.leftPadding - parent.rightPadding) : Theme.contentWidth
    implicitHeight: lines.height + 52

    Script { type: "WordListCard" }

    Picture {
        id: mark
        x: 28
        anchors.verticalCenter: lines.verticalCenter
        width: 72; height: width
        source: "ui/star"
        color: Theme.platformEdge

        Picture { id: completionImage; anchors.fill: parent; source: "ui/star"; color: Theme.gold; fillMode: Picture.Vertical; fill: 0 }
    }
    Column {
        id: lines
        anchors { left: mark.right; right: buttons.visible ? buttons.left : parent.right; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        y: 22

        Line { id: targetText; height: 80; color: Theme.ink }
        Note { id: targetContext }
        Line { id: nativeText; color: Theme.linkText }
        Note { id: nativeContext }
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: lines.verticalCenter }

        QuietButton { id: characterSwapButton; icon: "learning/swap-script"; color: Theme.purple }
        QuietButton {
            id: ttsButton
            icon: interactable ? "ui/speaker" : ""
            color: interactable ? Theme.blue : Theme.grey

            Spinner { visible: !ttsButton.interactable; anchors.centerIn: parent; width: 56; color: Theme.textSoft }
        }
        QuietButton { id: reportButton; icon: "ui/flag" }
    }
}
