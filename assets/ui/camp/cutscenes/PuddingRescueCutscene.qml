import QtQuick
import Tessal

// Pudding comes home: played after the reward banner of the run that finds her.
Cutscene {
    sfxOnStart: "sfx/page-turn"
    revertToPrevBgmAfter: true

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescue/pudding"
            dialogue: [
                {text: "On the last lily pad, a very small hippo is dreaming a very large dream."},
                {text: "You lift her out from under the funnel. Far away, someone’s teapot begins to run low."}
            ]
        }
    ]
}
