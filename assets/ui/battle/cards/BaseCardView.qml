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

    // How much of the front, from its left edge, another card leaves open, in the card's own units.
    property real openWidth: width
    readonly property bool covered: openWidth < width - 1
    // How large its owner shows it, and the text sizes it asks for on the screen (0 leaves the card's own).
    property real shownScale: 1
    property real maxTextSize: 0
    property real minTextSize: 0
    readonly property real leastSize: minTextSize / shownScale

    // From the bottom up: what the card does, its name on the banner, and its picture in what is left.
    readonly property real textBottom: 584
    // The banner's cloth is its upper three quarters.
    readonly property real bannerHeight: Math.max(100, (titleText.height + 24) / 0.75)
    // A covered card shows what it does only where that fits the open part at the least size; else its name lies
    // across the middle of the paper, and the picture has the sky to itself.
    readonly property bool textShown: !covered || descriptionText.fits
    readonly property real textRoom: textBottom - bannerHeight - 150
    readonly property real bannerTop: textShown ? descriptionText.y - bannerHeight + 8 : 475 - 0.43 * bannerHeight
    readonly property real artTop: 64
    readonly property real artBottom: Math.min(bannerTop - 6, 340)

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
            x: (cg.openWidth - width) / 2
            y: cg.artTop + (cg.artBottom - cg.artTop - height) / 2
            width: Math.max(0, Math.min(cg.textShown ? 220 : 250, cg.artBottom - cg.artTop, cg.openWidth - 40)); height: width
            gradient: [cg.tinted(Theme.pale(cg.iconColor)), cg.tinted(Theme.mix(cg.iconColor, cg.skyColor, 0.2))]
            outline: 8
            outlineColor: Theme.deep(cg.skyColor)
        }
        Picture { id: rarityRing; anchors.fill: parent; source: "cards/rings/common"; color: cg.tint }

        Picture { id: bannerImage; x: -20; y: cg.bannerTop; width: 460; height: cg.bannerHeight; mode: Picture.Stretch; color: cg.tint }
        OutlinedText {
            id: titleText
            x: (cg.openWidth - width) / 2; y: cg.bannerTop + 0.43 * cg.bannerHeight - height / 2
            width: Math.min(360, cg.openWidth - 36)
            // Two lines at most; a name shrinks to fit them, and below the least size only as far as its longest word needs.
            height: Math.min(implicitHeight, 2.3 * size)
            size: Math.max(46, cg.leastSize * 1.15)
            minSize: Math.max(26, cg.leastSize)
            fit: true
            wholeWords: true
            lineSpacing: 0.85
        }
        BodyText {
            id: descriptionText
            // Within the paper, and clear of the edge of a card over it.
            x: cg.covered ? 36 : 44; y: cg.textBottom - height
            width: cg.covered ? cg.openWidth - 42 : 332
            height: Math.max(188, Math.min(implicitHeight, cg.textRoom))
            size: cg.maxTextSize > 0 ? Math.max(cg.maxTextSize / cg.shownScale, cg.leastSize) : 38
            minSize: Math.max(22, cg.leastSize)
            fit: true
            lineSpacing: 0.92
            color: Theme.ink
            opacity: cg.textShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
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
