import QtQuick
import Tessal

Page {
    id: cg
    look: "forest"

    Script { type: "ViewBoosterPackMenu" }

    CardGrid { id: cardsViewport; anchors.centerIn: cg.body; width: cg.width; height: 1600 }
}
