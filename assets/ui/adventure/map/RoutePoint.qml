import QtQuick
import Tessal

MapPoint {
    id: point

    Script { type: "RegionRouteNode"; property Item node: point }
}
