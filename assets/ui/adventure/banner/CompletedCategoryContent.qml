import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "CompletedCategoryContent"; property string titleText: "Topic Complete"; property Item categoryParent: shelf.list }

    LootShelf { id: shelf; anchors.centerIn: parent; list.columns: 1 }
}
