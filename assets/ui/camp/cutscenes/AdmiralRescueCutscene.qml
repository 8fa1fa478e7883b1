import QtQuick
import Tessal

// Admiral comes home: played after the reward banner of the run that finds him.
Cutscene {
    sfxOnStart: "sfx/page-turn"
    revertToPrevBgmAfter: true

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescue/admiral"
            dialogue: [
                {text: "Admiral has been a prisoner for nine days, and in charge for eight."},
                {text: "He walks home ahead of you, so that it is clear whose idea this was."}
            ]
        }
    ]
}
