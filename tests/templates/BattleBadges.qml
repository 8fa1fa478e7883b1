import QtQuick
import Tessal

Column {
    Gauge { id: gauge; Script { type: "MasteryGauge"; property Item gaugeImage: gauge; property color progressColor: "#0000ff"; property color masteryColor: "#ff0000" } }
    Badge {
        id: preview
        Script { type: "PreviewIcon"; property Item valueText: preview.label; property Item iconImage: icon; property Item cg: preview }
        Picture { id: icon; source: "ui/star" }
    }
}
