import QtQuick
import Tessal

MapPoint {
    id: point

    marker: "map/points/hub"

    Script { type: "HubNode"; property Item node: point }
}
