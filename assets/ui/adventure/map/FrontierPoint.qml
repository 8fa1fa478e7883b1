import QtQuick
import Tessal

MapPoint {
    id: point

    marker: "map/points/frontier"

    Script { type: "FrontierNode"; property Item node: point }
}
