import QtQuick
import Tessal

// Drawn at one size: whoever shows it scales it.
Item {
    id: cg

    property color skyColor: Theme.blue
    property color iconColor: Theme.white
    property color tint: Theme.white

    function tinted(color: color): color {
        return Qt.rgba(color.r * tint.r, color.g * tint.g, color.b * tint.b, 1)
    }

    width: 420; height: 640

    Script {
        type: "BaseCardView"
        property string woundRing: "cards/rings/wound"
        property var rarityRings: ["cards/rings/common", "cards/rings/uncommon", "cards/rings/rare", "cards/rings/epic"]
    }

    Picture { id: sunBurst; anchors.centerIn: parent; width: 1500; height: 1500; source: "ui/rays"; opacity: 0; visible: false }

    Item {
        id: backCardObj
        anchors.fill: parent

        Picture { id: glowBack; anchors.centerIn: parent; width: 540; height: 760; source: "cards/glow"; visible: false }
        Picture { id: backBgImage; anchors.fill: parent }
    }

    Item {
        id: frontCardObj
        anchors.fill: parent

        Picture { id: glowFront; anchors.centerIn: parent; width: 540; height: 760; source: "cards/glow"; visible: false }
        Picture { id: frontBgImage; anchors.fill: parent; color: cg.tint }
        Picture {
            anchors.fill: parent
            source: "cards/sky"
            gradient: [cg.tinted(Theme.shade(cg.skyColor)), cg.tinted(Theme.light(cg.skyColor))]
        }
        Picture { anchors.fill: parent; source: "cards/sheen"; color: cg.tinted(cg.iconColor) }
        Picture {
            id: illustration
            x: 100; y: 76; width: 220; height: 220
            gradient: [cg.tinted(Theme.pale(cg.iconColor)), cg.tinted(Theme.mix(cg.iconColor, cg.skyColor, 0.2))]
            outline: 8
            outlineColor: Theme.deep(cg.skyColor)
        }
        Picture { id: rarityRing; anchors.fill: parent; source: "cards/rings/common"; color: cg.tint }

        Picture { id: bannerImage; x: -20; y: 302; width: 460; height: 100; color: cg.tint }
        OutlinedText { id: titleText; x: 30; y: 312; width: 360; height: 62; size: 46; minSize: 26; fit: true; wrap: false }
        BodyText { id: descriptionText; x: 44; y: 394; width: 332; height: 188; size: 38; minSize: 22; fit: true; lineSpacing: 0.92; color: Theme.ink }

        Picture { id: backwardsAdrenalineContainer; x: -6; y: 50; width: 100; height: 190; source: "cards/pennant"; visible: false }
        Picture {
            id: adrenalineContainer
            x: -4; y: 92; width: 96; height: 111
            source: "cards/adrenaline"
            visible: false

            OutlinedText { id: adrenalineText; anchors.fill: parent; anchors.topMargin: 22; size: 58 }
        }
        Picture {
            x: -18; y: -18; width: 124; height: 124
            source: "cards/energy"
            visible: energyText.text !== ""

            OutlinedText { id: energyText; anchors.fill: parent; anchors.bottomMargin: 4; size: 68 }
        }
    }
}
