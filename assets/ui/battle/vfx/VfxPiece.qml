import QtQuick
import Tessal

// A picture of a visual effect, centred on (atX, atY).
Picture {
    property real atX
    property real atY

    x: atX - width / 2
    y: atY - height / 2
    height: width
    outlineColor: Theme.deep(color)
}
