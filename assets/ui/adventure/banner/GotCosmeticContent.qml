import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "GotCosmeticContent"; property string titleText: "New Gear"; property string sfxSpecialItem: "sfx/special-item" }

    Sunburst { anchors.centerIn: cosmeticImage; width: 1000; height: width; color: Theme.gold }
    Picture { id: cosmeticImage; anchors.horizontalCenter: parent.horizontalCenter; y: 160; width: 560; height: 560 }
    OutlinedText { id: cosmeticTitle; y: 800; width: parent.width; height: 110; size: Theme.titleSize; fit: true }
    Button { id: equipButton; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } text: "Equip"; tone: "blue" }
}
