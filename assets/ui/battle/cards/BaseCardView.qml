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

    // The picture has the sky window, and what the card does the paper under it; the name's banner lies across the
    // seam between them, and the text shrinks to fit what the banner leaves of the paper.
    readonly property real seam: 345
    readonly property real paperTop: 350
    readonly property real textBottom: 584
    // The banner's cloth is the band from 12% to 80% of its height, about the name.
    readonly property real bannerHeight: Math.max(100, (titleText.contentHeight + 20) / 0.68)
    readonly property real textTop: seam - 0.46 * bannerHeight + 0.8 * bannerHeight + 6
    // A covered card shows what it does only where that fits the open part at the least size; else its name lies
    // across the middle of the paper, and the picture has the sky to itself.
    readonly property bool textShown: !covered || descriptionText.fits
    readonly property real bannerTop: (textShown ? seam : 475) - 0.46 * bannerHeight
    readonly property real artTop: 64
    readonly property real artBottom: Math.min(textShown ? bannerTop - 6 : 340, 340)

    width: 420; height: 640
    // So does what is laid across it, such as a question.
    Texts.inside: true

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

        Item {
            id: banner
            x: -20; y: cg.bannerTop; width: 460; height: cg.bannerHeight

            Picture { id: bannerImage; anchors.fill: parent; mode: Picture.Stretch; color: cg.tint }
            Item {
                id: cloth
                x: 34; y: 0.12 * parent.height; width: 392; height: 0.68 * parent.height
                Texts.inside: true

                OutlinedText {
                    id: titleText
                    // Over the open part of the card: a name that fits one line is as large as the least size asks,
                    // a longer one shrinks to two lines of the card's own size, and further only as far as its
                    // longest word needs, since no word is split. So the banner never hides much of the picture.
                    x: (cg.openWidth - width) / 2 - banner.x - cloth.x
                    y: (parent.height - height) / 2
                    width: Math.min(360, cg.openWidth - 36)
                    height: Math.max(1.3 * size, 2.32 * Math.max(46, minSize))
                    size: Math.max(46, cg.leastSize * 1.15)
                    minSize: Math.max(26, cg.covered ? cg.leastSize : 0)
                    fit: true
                    wholeWords: true
                    lineSpacing: 0.85
                }
            }
        }
        Item {
            id: paper
            x: 30; y: cg.paperTop; width: 360; height: 250
            Texts.inside: true

            BodyText {
                id: descriptionText
                // Clear of the edge of a card over it. On a covered card it keeps to the least size, or is not shown.
                x: (cg.covered ? 36 : 44) - paper.x; y: cg.textTop - paper.y
                width: cg.covered ? cg.openWidth - 42 : 332
                height: cg.textBottom - cg.textTop
                size: cg.maxTextSize > 0 ? Math.max(cg.maxTextSize / cg.shownScale, cg.covered ? cg.leastSize : 0) : 38
                minSize: cg.covered ? Math.max(16, cg.leastSize) : 16
                fit: true
                lineSpacing: 0.92
                color: Theme.ink
                // At once: a text that does not fit is never drawn, not even fading.
                visible: cg.textShown
            }
        }
        Picture { id: backwardsAdrenalineContainer; x: -6; y: 50; width: 100; height: 190; source: "cards/pennant"; visible: false }
        Picture {
            id: adrenalineContainer
            x: -4; y: 92; width: 96; height: 111
            source: "cards/adrenaline"
            visible: false
            Texts.inside: true

            OutlinedText { id: adrenalineText; anchors.fill: parent; anchors.topMargin: 22; size: 58 }
        }
        Picture {
            x: -18; y: -18; width: 124; height: 124
            source: "cards/energy"
            visible: energyText.text !== ""
            Texts.inside: true

            OutlinedText { id: energyText; anchors.fill: parent; anchors.bottomMargin: 4; size: 68 }
        }
    }
}
