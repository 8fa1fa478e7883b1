import QtQuick
import Tessal

Panel {
    id: panel

    property alias icon: plate.source

    look: "platform"
    implicitWidth: Theme.contentWidth
    implicitHeight: 180

    Script { type: "IconCountWidget" }

    IconPlate { id: plate; anchors { left: parent.left; leftMargin: panel.padding; verticalCenter: parent.verticalCenter } tone: "gold"; source: "loot/medallion"; iconColor: Theme.white }
    HeadingText { id: titleText; anchors { left: plate.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
    HeadingText { id: countText; anchors { right: parent.right; rightMargin: panel.padding; verticalCenter: parent.verticalCenter } size: Theme.titleSize }
}
