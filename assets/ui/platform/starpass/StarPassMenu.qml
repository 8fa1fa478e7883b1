import QtQuick
import Tessal

Page {
    id: cg
    look: "platform"
    title: "Level Rewards"

    Script { type: "StarPassMenu" }

    ScrollView {
        id: scrollView
        anchors { top: cg.body.top; bottom: footer.top; left: parent.left; right: parent.right }

        Column { id: tierList; width: parent.width }
    }
    Panel {
        id: footer
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: cg.body.width; height: 200
        look: "platform"

        HeadingText { id: levelText; y: 26; width: parent.width }
        BodyText { y: 104; width: parent.width; text: "Reach a level to receive both of its rewards." }
    }
}
