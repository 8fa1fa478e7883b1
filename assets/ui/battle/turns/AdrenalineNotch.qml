import QtQuick
import Tessal

// One point of adrenaline, a flame. Code scales it to nothing when it is empty.
Item {
    width: 72; height: 72
    transformOrigin: Item.Center

    Script { type: "AdrenalineNotch" }

    Picture { anchors.fill: parent; anchors.margins: -10; source: "ui/glow"; color: Theme.alpha(Theme.orange, 0.8) }
    Picture { anchors.fill: parent; source: "icon:flame"; color: Theme.gold; outline: 5; outlineColor: Theme.ink }
}
