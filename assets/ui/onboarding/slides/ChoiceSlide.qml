import QtQuick
import Tessal

// The magpie asks a question, over a list that scrolls when it is long.
Item {
    id: slide

    readonly property alias title: heading.title
    readonly property alias paragraph: heading.paragraph
    readonly property alias list: list

    anchors.fill: parent

    Picture {
        id: guide
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (parent.height - 1500) / 2)
        width: 340; height: 340
        source: "onboarding/guide"
    }
    SlideHeading { id: heading; anchors { top: guide.bottom; topMargin: Theme.gap } }
    ScrollView {
        id: view
        anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 64; bottom: parent.bottom }

        Column { id: list; width: view.width; spacing: Theme.gap }
    }
    ScrollBar { view: view }
}
