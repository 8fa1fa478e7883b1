import QtQuick
import Tessal

// Dash comes home: played after the reward banner of the run that finds him.
Cutscene {
    sfxOnStart: "sfx/page-turn"
    revertToPrevBgmAfter: true

    panels: [
        CutscenePanel {
            picture: "cutscenes/rescue/dash"
            dialogue: [
                {text: "The terror of Snaregrove rises from the brambles, moaning horribly. He has a thorn in his foot."},
                {text: "You pull it out. Dash races you home, and you wait for him at every corner."}
            ]
        }
    ]
}
