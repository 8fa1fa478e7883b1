import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script {
        type: "RankUpContent"
        property string titleText: "Rank Up"
        property string sfxWhoosh: "sfx/whoosh"
        property string sfxSlam: "sfx/badge"
        property string sfxClap: "sfx/clap"
        property real whooshDelay: 1
        property real slamDelay: 2.7
        property real clapDelay: 3
    }

    Rays { id: rays; anchors.centerIn: parent; anchors.verticalCenterOffset: -40 }
    RankBadge { id: prevRankBadge; anchors.centerIn: parent }
    RankBadge { id: newRankBadge; anchors.centerIn: parent }
}
