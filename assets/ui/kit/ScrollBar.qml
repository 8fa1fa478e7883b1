import QtQuick
import Tessal

// Shows how far a vertical ScrollView is scrolled. Put it beside the view, not in it.
Item {
    id: bar

    required property Item view
    property color color: Theme.alpha(Theme.wood, 0.5)

    anchors { top: view.top; bottom: view.bottom; right: view.right; margins: 10 }
    width: 10

    Rectangle {
        visible: bar.view.maxScroll > 0
        y: (bar.height - height) * Math.max(0, Math.min(1, bar.view.scroll / Math.max(1, bar.view.maxScroll)))
        width: bar.width
        height: Math.max(80, bar.height * bar.height / Math.max(1, bar.height + bar.view.maxScroll))
        radius: width / 2
        color: bar.color
    }
}
