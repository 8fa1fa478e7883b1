import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script {
        type: "CustomizerGearPage"
        property var sectionTemplates: ({
            head: "CustomizerHeadgearSection", armor: "CustomizerArmorSection",
            weapon: "CustomizerWeaponSection", offhand: "CustomizerOffhandSection"
        })
    }

    CustomizerHeader { id: header; title: "Gear" }
    TabBar {
        id: tabs
        anchors { left: header.left; right: header.right; top: header.bottom }
        color: Theme.platformShade

        CustomizerTab { id: bodyButton; buttonId: "head"; text: "Head" }
        CustomizerTab { buttonId: "armor"; text: "Armor" }
        CustomizerTab { buttonId: "weapon"; text: "Weapon" }
        CustomizerTab { buttonId: "offhand"; text: "Shield" }
    }
    ScrollView {
        id: contentScrollRect
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.gapSmall; bottom: parent.bottom }

        Column { id: sectionParent; width: contentScrollRect.width; topPadding: Theme.gapSmall; bottomPadding: Theme.gapLarge }
    }
    ScrollBar { view: contentScrollRect }
}
