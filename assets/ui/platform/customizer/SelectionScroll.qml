import QtQuick
import Tessal

// Rows of options under a title. They scroll sideways when they are too long.
Column {
    property alias title: title.text
    property int numRows: 1

    width: parent.width
    spacing: Theme.gapSmall

    Script { type: "SelectionScroll"; property string rowTemplate: "SelectionRow" }

    BodyText { id: title; x: Theme.margin; bold: true; color: Theme.textSoft }
    ScrollView {
        width: parent.width
        height: rowParent.height
        horizontal: true

        Column { id: rowParent; spacing: 16; leftPadding: Theme.margin; rightPadding: Theme.margin }
    }
}
