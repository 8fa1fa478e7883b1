import QtQuick
import Tessal

// Biscuit, found asleep in The Hollow.
Cutscene {
    setCurNodeComplete: false
    sfxOnStart: "sfx/page-turn"

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescues/biscuit"
            dialogue: [
                {text: "Biscuit is fast asleep, and has still managed to eat most of his prison."},
                {text: "You say his name. He opens one eye, and starts on your sleeve."}
            ]
        }
    ]
}
