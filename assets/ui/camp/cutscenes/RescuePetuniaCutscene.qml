import QtQuick
import Tessal

// Petunia, found in the Twilight Clearing, where the Omber keep out of her way.
Cutscene {
    setCurNodeComplete: false
    sfxOnStart: "sfx/page-turn"

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescues/petunia"
            dialogue: [
                {text: "You have come to save Petunia from the Omber. It appears to be the other way round."},
                {text: "She bites you once, gently. <wave>You are family now.</wave>"}
            ]
        }
    ]
}
