import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "FoundHubContent"; property string titleText: "New Haven Found"; property Item routeTitle: card.caption }

    Postcard { id: card; picture.source: "camp/scene"; hint: "A safe place to rest, and new people to meet." }
}
