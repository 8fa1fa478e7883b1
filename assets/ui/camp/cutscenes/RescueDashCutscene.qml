import QtQuick
import Tessal

// Dash, the terror of Snaregrove.
Cutscene {
    setCurNodeComplete: false
    sfxOnStart: "sfx/page-turn"

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescues/dash"
            dialogue: [
                {text: "The terror of Snaregrove rises from the brambles, moaning horribly. He has a thorn in his foot."},
                {text: "You pull it out. Dash races you home, and you wait for him at every corner."}
            ]
        }
    ]
}
