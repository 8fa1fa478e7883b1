import QtQuick
import Tessal

// Its cells take `width: parent.cellWidth` and `height: parent.cellHeight`.
Item {
    id: rectTransform

    property real targetSelectionWidth: 260
    property real selectionAspectRatio: 1.5
    property real parentHorizontalPadding: 20
    property alias spacing: grid.spacing

    width: parent ? parent.width : 0
    height: grid.height

    Script { type: "DynamicGrid" }

    Grid {
        id: grid

        property real cellWidth: rectTransform.targetSelectionWidth
        property real cellHeight: cellWidth * rectTransform.selectionAspectRatio

        x: (parent.width - columns * (cellWidth + spacing) + spacing) / 2
        spacing: 20
    }
}
