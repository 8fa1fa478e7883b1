import QtQuick
import QtQuick.Layouts
import Tessal

// A trough whose Tabs share its width.
Rectangle {
    default property alias tabs: row.data

    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.tapSize + 16
    radius: 42
    color: Theme.alpha(Theme.wood, 0.2)

    RowLayout { id: row; anchors { fill: parent; margins: 8 } spacing: 4 }
}
