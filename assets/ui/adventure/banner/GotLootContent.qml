import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "GotLootContent"; property string titleText: "Loot Found"; property Item lootList: shelf.list }

    LootShelf { id: shelf; anchors.centerIn: parent }
}
