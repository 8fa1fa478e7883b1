pragma Singleton
import QtQuick

QtObject {
    // Lines and lettering. `text` and `textSoft` read on light surfaces, `textLight` on wood and in the dark.
    readonly property color ink: "#3b2a22"
    readonly property color text: Colors.text
    readonly property color textSoft: "#755d4f"
    readonly property color textLight: Colors.bgNeutralLight
    readonly property color white: Colors.White
    readonly property color black: "#000000"
    readonly property color clear: Colors.invisible

    readonly property color parchment: "#fbeecb"
    readonly property color parchmentLight: Colors.bgNeutralLight
    readonly property color parchmentShade: "#efdbac"
    readonly property color parchmentEdge: "#d6b67e"
    readonly property color wood: "#8a5733"
    readonly property color woodLight: "#b57a46"
    readonly property color woodDark: "#5c3a25"
    readonly property color platform: Colors.bgNeutralLight
    readonly property color platformCard: Colors.White
    readonly property color platformShade: Colors.bgNeutralMid
    readonly property color platformEdge: Colors.bgNeutralDark
    readonly property color forest: "#27493c"
    readonly property color night: "#2a2238"
    readonly property color scrim: "#b81c1410"
    readonly property color shadow: "#38241408"

    readonly property color green: Colors.CorrectLight
    readonly property color red: "#d9534f"
    readonly property color gold: "#ffc33d"
    readonly property color orange: "#f08a3c"
    readonly property color blue: "#4a9fe0"
    readonly property color teal: "#2fa8a0"
    readonly property color purple: "#9a68d8"
    readonly property color pink: "#ec7fa9"
    readonly property color grey: Colors.disabledOpaque
    // Of platform items, from Common to Legendary.
    readonly property var itemRarities: [grey, green, blue, purple, gold]

    // Accents dark enough for lettering on a light surface.
    readonly property color goodText: Colors.CorrectDarkest
    readonly property color badText: Colors.IncorrectDark
    readonly property color linkText: "#1f66a3"

    readonly property var tones: ({
        green: green, red: red, gold: gold, orange: orange, blue: blue, teal: teal, purple: purple, pink: pink,
        grey: grey, wood: woodLight, parchment: parchment, white: platformCard
    })

    readonly property string family: "Quicksand"
    readonly property int captionSize: 34
    readonly property int bodySize: 40
    readonly property int buttonSize: 48
    readonly property int headingSize: 56
    readonly property int titleSize: 72
    readonly property int displaySize: 110

    readonly property int radiusSmall: 18
    readonly property int radius: 32
    readonly property int radiusLarge: 48
    readonly property int line: 6
    readonly property int lip: 14

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 48
    readonly property int margin: 48
    readonly property int tapSize: 120
    // Pages keep their content this narrow on a tablet.
    readonly property int contentWidth: 984

    function alpha(color: color, opacity: real): color {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }
    function mix(from: color, to: color, amount: real): color {
        return Qt.tint(from, alpha(to, amount))
    }
    // Shades lean towards the ink and lights towards cream, which keeps every colour warm.
    function shade(color: color): color {
        return mix(Qt.darker(color, 1.18), ink, 0.16)
    }
    function deep(color: color): color {
        return mix(Qt.darker(color, 1.9), ink, 0.4)
    }
    function light(color: color): color {
        return mix(color, parchmentLight, 0.35)
    }
    function pale(color: color): color {
        return mix(color, parchmentLight, 0.75)
    }
    function isLight(color: color): bool {
        return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b > 0.7
    }
}
