import QtQuick
import Tessal

// Biscuit comes home: played after the reward banner of the run that finds him.
Cutscene {
    sfxOnStart: "sfx/page-turn"
    revertToPrevBgmAfter: true

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescue/biscuit"
            dialogue: [
                {text: "Biscuit is fast asleep, and has still managed to eat most of his prison."},
                {text: "You say his name. He opens one eye, and starts on your sleeve."}
            ]
        }
    ]
}
