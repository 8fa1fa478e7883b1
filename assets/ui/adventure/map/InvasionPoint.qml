import QtQuick
import Tessal

MapPoint {
    id: point

    marker: "map/points/invasion"

    Script { type: "InvasionNode"; property Item node: point }
}
