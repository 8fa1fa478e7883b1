import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "SpareViewsBoard" }

    World {
        Camera { orthographicSize: 9.6 }
        Item { id: follower; width: 50; height: 50; Script { type: "FollowTarget" } }
        Item { id: goal; x: 300; width: 50; height: 50 }
        Skeleton { id: hero; rig: "folk/runa"; Script { type: "HeroSkeleton" } }
    }

    Column {
        y: 200
        Picture { id: lit; source: "ui/star"; color: "black"; Script { type: "ThingLighting"; property Item thingRenderer: lit } }
        Item {
            id: list
            width: 600; height: 10
            Script { type: "DynamicScroll"; property Item listObj: list; property real listItemSize: 120; property string scrollDirection: "Vertical" }
            Item {} Item {} Item {} Item {} Item {} Item {} Item {}
        }
        Label { id: reference; width: 400; height: 80; size: 40; fit: false; text: "Reference" }
        Label { id: half; width: 400; height: 80; size: 60; text: "Half"; Script { type: "RelativeTextSize"; property Item targetText: reference; property real sizeRatio: 0.5 } }
        Label { id: capped; width: 400; height: 80; size: 18; text: "Capped"; Script { type: "RelativeTextSize"; property Item targetText: reference; property real sizeRatio: 0.5; property bool maxSizeOnly: true } }
        Label { id: frozen; width: 300; height: 80; size: 60; fit: true; text: "A good deal longer"; Script { type: "TextSizeAutoOnce" } }
        Label { id: fitting; width: 300; height: 80; size: 60; fit: true; text: "A good deal longer" }
    }
}
