import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "CustomizerCategoryChooser" }

    CustomizerHeader { id: header; title: "Customize"; hasBack: false }
    Column {
        anchors { left: header.left; right: header.right; top: header.bottom; topMargin: Theme.gap }
        spacing: Theme.gap

        ListRow {
            id: aestheticButton
            height: 220
            icon: "ui/person"; tone: "teal"; arrow: true
            text: "Appearance"; detail: "Skin, hair, eyes and more"
        }
        ListRow {
            id: gearButton
            height: 220
            icon: "icon:breastplate"; tone: "orange"; arrow: true
            text: "Gear"; detail: "Headgear, armor, weapon and shield"
        }
    }
}
