import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "GotQuickDrawContent"; property string titleText: "New Ability" }

    QuickDrawContainer { id: quickDrawContainer; anchors.centerIn: parent; anchors.verticalCenterOffset: -90 }
    Button { id: equipButton; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } text: "Equip"; tone: "blue" }
}
