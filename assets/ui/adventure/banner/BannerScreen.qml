import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script {
        type: "BannerScreen"
        property string sfxBigVictory: "sfx/big-victory"
        property string sfxVictory: "sfx/victory"
        property string sfxDefeat: "sfx/defeat"
        property string sfxBad: "sfx/bad"
        property string sfxSpecialItem: "sfx/special-item"
        property var sfxGenerics: ["sfx/reward-1", "sfx/reward-2", "sfx/reward-3"]
    }

    // Opaque: what lies behind, a battle's texts above all, would read through any dimming.
    Backdrop { look: "night" }
    Picture { anchors.centerIn: parent; width: 1500; height: 1700; source: "ui/glow"; mode: Picture.Stretch; color: Theme.alpha(Theme.gold, 0.22) }

    Item {
        anchors.centerIn: parent
        width: Theme.contentWidth; height: 1760

        Item { id: contentParent; anchors { fill: parent; topMargin: 320; bottomMargin: 280 } }
        Item { id: tallContentParent; anchors { fill: parent; topMargin: 280; bottomMargin: 220 } }

        BannerTitle { id: victoryBanner; tone: "green" }
        BannerTitle { id: defeatBanner; tone: "red" }

        Button {
            id: continueButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            width: 600; height: 156
            text: "Continue"
            interactable: false
        }
    }
}
