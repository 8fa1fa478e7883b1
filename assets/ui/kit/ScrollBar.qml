import QtQuick
import Tessal

// Shows how far a vertical ScrollView is scrolled. Put it beside the view, not in it.
Item {
    id: bar

    property Item view
    property color color: Theme.alpha(Theme.wood, 0.5)

    readonly property real range: view ? view.maxScroll : 0
    readonly property real scroll: view ? view.scroll : 0

    anchors { top: view?.top; bottom: view?.bottom; right: view?.right; margins: 10 }
    width: 10

    Rectangle {
        visible: bar.range > 0
        y: (bar.height - height) * Math.max(0, Math.min(1, bar.scroll / Math.max(1, bar.range)))
        width: bar.width
        height: Math.max(80, bar.height * bar.height / Math.max(1, bar.height + bar.range))
        radius: width / 2
        color: bar.color
    }
}
