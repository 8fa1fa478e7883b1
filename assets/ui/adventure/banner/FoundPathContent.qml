import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script {
        type: "FoundPathContent"
        property string titleText: "New Route Found"
        property Item routeImage: card.picture
        property Item routeTitle: card.caption
        property string wanderingWoodsSprite: "places/woods/scene"
        property string undergrowthSprite: "places/undergrowth/scene"
        property string dreamlightSprite: "places/dreamlight/scene"
    }

    Postcard { id: card; hint: "It is now marked on your map." }
}
