import QtQuick
import Tessal

// Admiral, found holding court among the stones of Elderstone Pass.
Cutscene {
    setCurNodeComplete: false
    sfxOnStart: "sfx/page-turn"

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescues/admiral"
            dialogue: [
                {text: "Admiral has been a prisoner for nine days, and in charge for eight."},
                {text: "He walks home ahead of you, so that it is clear whose idea this was."}
            ]
        }
    ]
}
