import QtQuick
import Tessal

// Petunia comes home: played after the reward banner of the run that finds her.
Cutscene {
    sfxOnStart: "sfx/page-turn"
    revertToPrevBgmAfter: true

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescue/petunia"
            dialogue: [
                {text: "You have come to save Petunia from the Omber. It appears to be the other way round."},
                {text: "She bites you once, gently. <wave>You are family now.</wave>"}
            ]
        }
    ]
}
