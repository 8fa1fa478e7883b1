import QtQuick
import Tessal

// A collection shown in a camp's World as an animal, whose feet stand on the middle of the lower edge.
TapArea {
    id: spot

    property string collection: "paddock-animals"
    property real figureScale: 1

    width: 360
    height: 340

    Script {
        type: "CollectionSpot"
        property string collectionData: spot.collection
        property var renderers: [figure]
        property Item collectableSkeleton: figure
    }

    Skeleton {
        id: figure
        x: spot.width / 2
        y: spot.height - 20
        scale: spot.figureScale

        Script { type: "CollectableSkeleton" }
    }
}
