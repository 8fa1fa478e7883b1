import QtQuick
import Tessal

// Two rows of CardCells that fill its height and scroll sideways.
ScrollView {
    id: view

    readonly property alias grid: grid
    property real cardAspectRatio: 0.58

    horizontal: true

    Grid {
        id: grid

        readonly property real cellHeight: (view.height - spacing) / 2
        readonly property real cellWidth: view.cardAspectRatio * cellHeight

        rows: 2
        flow: Grid.TopToBottom
        spacing: Theme.gap
        leftPadding: Theme.gap
        rightPadding: Theme.gap
    }
}
