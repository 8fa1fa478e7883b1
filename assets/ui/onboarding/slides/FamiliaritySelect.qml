import QtQuick
import Tessal

ChoiceTile {
    id: tile

    property int rank: 1

    Script { type: "FamiliaritySelect" }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            x: 40 + index * 42
            y: 166 - height
            width: 34; height: 52 + index * 34
            radius: 12
            color: index < tile.rank ? Theme.gold : Theme.parchmentShade
            border { width: 4; color: index < tile.rank ? Theme.ink : Theme.parchmentEdge }
        }
    }
    HeadingText { id: titleText; x: 196; y: 28; width: parent.width - x - 130; height: 64; size: 46; align: Text.AlignLeft; fit: true }
    CaptionText {
        id: descriptionText
        anchors { left: titleText.left; right: titleText.right; top: titleText.bottom }
        height: 100
        size: 36
        align: Text.AlignLeft
        verticalAlign: Text.AlignTop
        fit: true
    }
}
