import QtQuick
import Tessal

// The collectables of one collection, as a grid of tiles.
Item {
    id: cg
    anchors.fill: parent

    Script {
        type: "CollectionMenu"
        property string collectableTemplate: "Collectable"
        property Item collectionName: dialog.label
        property Item closeButton: dialog.closeButton
    }

    Scrim {}
    Dialog {
        id: dialog
        title: "Collection"
        closable: true
        content: Column {
            spacing: Theme.gap
            CaptionText {
                width: parent.width
                text: "Choose which one stands in your camp."
            }
            Grid {
                id: collectablesParent
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: Theme.gap
            }
        }
    }
}
