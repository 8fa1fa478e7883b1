import QtQuick
import Tessal

// The base of a card's visual effect. It has no size, and is drawn as if its user faced right. The battle sets the
// card's picture and colour, and runs `progress` from 0 to 1 over `duration`.
Item {
    property string sprite
    property color color: Theme.white
    property real progress: 0
    property real duration: 0.6

    // How far it is through the stretch from `from` to `to`: evenly, slowing down, and up and down again.
    function during(from: real, to: real): real {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)))
    }
    function rush(from: real, to: real): real {
        return 1 - Math.pow(1 - during(from, to), 3)
    }
    function swell(from: real, to: real): real {
        return Math.min(1, 2 * Math.sin(Math.PI * during(from, to)))
    }
    // A fixed number from 0 to 1 that differs from piece to piece.
    function scatter(index: int): real {
        return (index * 0.618 + 0.3) % 1
    }

    z: 50
    visible: progress < 1
}
