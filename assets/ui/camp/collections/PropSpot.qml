import QtQuick
import Tessal

// A collection shown in a camp's World as a picture, standing on the middle of its lower edge.
TapArea {
    id: spot

    property string collection: "tents"
    property alias picture: picture

    width: picture.width
    height: picture.height

    Script {
        type: "CollectionSpot"
        property string collectionData: spot.collection
        property var renderers: [picture]
    }

    Picture { id: picture }
}
