import QtQuick
import Tessal

// About as much as a battle draws.
Item {
    anchors.fill: parent

    Item {
        id: place
        x: -540; y: -240

        Picture { source: "places/woods/sky" }
        Picture { source: "places/woods/far" }
        Picture { source: "places/woods/near" }
        Picture { source: "places/woods/ground" }
        Skeleton { x: 800; y: 1200; rig: "creatures/ashaar"; animation: "run-battle" }
        Skeleton { x: 1360; y: 1200; rig: "creatures/odys"; skin: "enraged"; animation: "attack-heavy" }
    }
    Repeater {
        model: 5

        Rectangle {
            x: 30 + index * 185; y: 1400; width: 280; height: 420
            rotation: (index - 2) * 6
            radius: 24; color: "wheat"; border.width: 6; antialiasing: true

            Picture { x: 40; y: 30; width: 200; height: 200; source: "icon:broadsword"; color: "brown"; outline: 4 }
            Label { x: 20; y: 250; width: 240; height: 150; fit: true; text: "Deal <b>12</b> damage and draw a card" }
        }
    }
}
