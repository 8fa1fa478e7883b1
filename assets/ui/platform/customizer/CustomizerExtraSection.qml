import QtQuick
import Tessal

Column {
    id: extraGrid

    width: parent ? parent.width : 0
    spacing: Theme.gapSmall

    Script { type: "CustomizerExtraSection" }
    Script {
        type: "DynamicGrid"
        property Item grid: rowParent
        property Item rectTransform: extraGrid
        property real targetSelectionWidth: 234
        property real selectionAspectRatio: 1
        property real parentHorizontalPadding: Theme.margin
    }

    BodyText { x: Theme.margin; text: "Face markings"; bold: true; color: Theme.textSoft }
    Item {
        id: faceDetailsList
        width: parent.width
        height: rowParent.height

        Script { type: "SelectionScroll"; property string rowTemplate: "SelectionGridRow" }

        Column {
            id: rowParent

            property int columns: 4
            property real cellWidth
            property real cellHeight

            x: Theme.margin
            spacing: 16
        }
    }
}
