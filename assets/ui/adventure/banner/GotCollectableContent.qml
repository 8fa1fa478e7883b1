import QtQuick
import Tessal

PrizeStand {
    id: stand

    Script {
        type: "GotCollectableContent"
        property string titleText: "New Find"
        property Item collectableImage: stand.picture
        property Item collectableName: stand.caption
    }
}
