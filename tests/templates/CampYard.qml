import QtQuick
import Tessal

// Collection spots in a World, as a camp would place them.
Item {
    anchors.fill: parent

    World {
        Camera { orthographicSize: 9.6 }
        PropSpot { id: tentSpot; collection: "tents"; x: -500; y: -700 }
        AnimalSpot { id: paddockSpot; collection: "paddock-animals"; x: -180; y: 100 }
        AnimalSpot { id: pondSpot; collection: "pond-friends"; x: 180; y: 500 }
    }
    Item { id: menus; anchors.fill: parent; Scene.tag: "MenuParent" }
}
