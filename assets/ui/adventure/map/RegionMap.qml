import QtQuick
import Tessal

// The Wandering Woods, from the camp at the bottom to the caverns at the top.
Item {
    id: cg

    anchors.fill: parent

    Script {
        type: "RegionMap"
        property Item backButton: page.backButton
        property Item title: page.label
    }

    Page {
        id: page
        anchors.fill: parent
        title: "Wandering Woods"
        backIcon: "ui/close"

        ScrollView {
            id: scrollRect
            anchors { fill: parent; topMargin: page.bar.height }

            Item {
                id: map
                width: scrollRect.width
                height: 6400

                Picture { id: art; x: (map.width - 1440) / 2; width: 1440; height: 6400; source: "map/region" }
                Item {
                    id: points
                    x: art.x
                    width: 1440
                    height: 6400

                    HubPoint { px: 620; py: 6040; definition: "camp" }
                    RoutePoint { id: topRoute; px: 960; py: 5820; definition: "emerald-acres" }
                    RoutePoint { px: 520; py: 5590; definition: "rosewood-way" }
                    RoutePoint { px: 930; py: 5360; definition: "the-hollow" }
                    RoutePoint { px: 900; py: 4980; definition: "elderstone-pass" }
                    HubPoint { px: 500; py: 5130; definition: "vudezada-lab" }
                    RoutePoint { px: 560; py: 4610; definition: "riverside" }
                    RoutePoint { px: 930; py: 4400; definition: "deadwood" }
                    HubPoint { px: 520; py: 4150; definition: "raptors-watch" }
                    InvasionPoint { px: 900; py: 3940; definition: "scout-invasion"; title: "Invasion"; menuParent: menus }
                    RoutePoint { px: 510; py: 3700; definition: "thistlemoor" }
                    RoutePoint { px: 920; py: 3460; definition: "twilight-clearing" }
                    RoutePoint { px: 520; py: 3220; definition: "snaregrove" }
                    RoutePoint { px: 920; py: 2980; definition: "sanguinary-fens" }
                    RoutePoint { px: 560; py: 2700; definition: "the-divide" }
                    FrontierPoint { px: 900; py: 2190; definition: "divide-frontier"; title: "The Divide Frontier"; menuParent: menus }
                    RoutePoint { px: 510; py: 2000; definition: "slitherspan" }
                    HubPoint { px: 920; py: 1760; definition: "luminook" }
                    RoutePoint { px: 520; py: 1540; definition: "hazy-hamlet" }
                    RoutePoint { px: 920; py: 1310; definition: "the-oracle" }
                    RoutePoint { px: 520; py: 1090; definition: "enchanted-glades" }
                    RoutePoint { px: 920; py: 880; definition: "specters-veil" }
                    RoutePoint { px: 800; py: 480; definition: "slumbering-caverns" }
                    InvasionPoint { px: 480; py: 680; definition: "last-stand"; title: "The Last Stand"; menuParent: menus }
                }
            }
        }
        ScrollBar { view: scrollRect; anchors { right: parent.right; top: scrollRect.top; bottom: parent.bottom; margins: Theme.gapSmall } }
    }
    Item { id: routeConfirmParent; anchors.fill: parent }
    Item { id: menus; anchors.fill: parent }
    property Item topRouteTransform: topRoute
}
