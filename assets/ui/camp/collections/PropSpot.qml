import QtQuick
import Tessal

// A collection shown in a camp's World as a picture that fills the spot.
TapArea {
    id: spot

    property string collection: "tents"
    property alias picture: picture

    implicitWidth: 400
    implicitHeight: 400

    Script {
        type: "CollectionSpot"
        property string collectionData: spot.collection
        property var renderers: [picture]
    }

    Picture { id: picture; anchors.fill: parent }
}
