import QtQuick
import Tessal

// After Deidarus falls: the caverns below his throne, and the queen who wakes there.
Cutscene {
    setCurNodeComplete: false
    sfxOnStart: "sfx/page-turn"

    panels: [
        CutscenePanel {
            picture: "cutscenes/awaken/1"
            dialogue: [
                {text: "Behind the throne, the caverns go down and down, and every ledge is a bed."},
                {text: "At the bottom is a hill. The hill is breathing."}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/awaken/2"
            dialogue: [
                {text: "Runa rings the Dawn Bell. You set down the phoenix fruit, and think of every word you ever got wrong on the way here."},
                {text: "<wave>“Ayo sela,”</wave> you say. Good morning."}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/awaken/3"
            dialogue: [
                {text: "Queen Ymbra opens her eyes, and it is morning all over Ombervale."},
                {text: "She studies you for a long time. Then, slowly, with a dreadful accent, she says: <bounce>“Hel-lo.”</bounce>"}
            ]
        }
    ]
}
