import QtQuick
import QtQuick.Layouts
import Tessal

Rectangle {
    id: card

    property bool widthControlsHeight

    implicitWidth: 448
    implicitHeight: widthControlsHeight ? Math.max(lines.height + 2 * lines.y, width * 0.24) : lines.height + 2 * lines.y
    radius: Theme.radius
    color: selectButton.selected ? Theme.mix(Theme.white, Theme.green, 0.14) : Theme.parchmentLight
    border { width: 4; color: selectButton.selected ? Theme.green : Theme.platformEdge }

    Script { type: "CategoryCard" }

    Column {
        id: lines
        x: Theme.gap; y: 20
        width: card.width - 2 * x
        spacing: Theme.gapSmall

        Label { id: titleText; width: parent.width; height: 84; size: 42; bold: true; fit: true; color: Theme.text }
        RowLayout {
            width: parent.width
            spacing: 16

            Gauge { id: progressGauge; Layout.fillWidth: true; implicitHeight: 28; look: "platform"; color: fill >= 1 ? Theme.gold : Theme.green }
            CaptionText { id: progressText; wrap: false; bold: true }
        }
        RowLayout {
            id: buttonsContainerObj
            width: parent.width
            spacing: Theme.gapSmall

            PracticeButton {
                id: selectButton
                Layout.fillWidth: true

                Script { type: "PracticeCategoryButton" }
            }
            Button {
                id: wordListButton
                Layout.fillWidth: !selectButton.visible
                implicitWidth: Theme.tapSize
                implicitHeight: Theme.tapSize
                icon: "learning/word-list"
                text: selectButton.visible ? "" : "Words"
                size: Theme.bodySize
                tone: "blue"
            }
        }
    }
}
