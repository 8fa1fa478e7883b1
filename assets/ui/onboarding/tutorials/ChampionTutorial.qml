import QtQuick
import Tessal

// Give it a `showOnEnemy`.
Tutorial {
    tutorialTag: "champion"
    completionMilestone: "ChampionTutorialComplete"
    stepDataList: [{}, {}]
    panelY: 0.66
}
