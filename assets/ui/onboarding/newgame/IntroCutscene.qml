import QtQuick
import Tessal

Cutscene {
    setCurNodeComplete: false
    milestoneToComplete: "IntroCutsceneComplete"
    sfxOnStart: "sfx/page-turn"
    delayStartTime: 0.75

    panels: [
        CutscenePanel {
            picture: "cutscenes/intro/1"
            dialogue: [
                {text: "Once, the people of the valley and the Omber of the forest were good neighbours."},
                {text: "They had not one word in common, but they had an interpreter, and that seemed enough."}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/intro/2"
            dialogue: [
                {text: "Then, one autumn, the mist came down, and the Omber came marching out of it."},
                {text: "All night they cried the same two words: <shake>“Oolo mae! Oolo mae!”</shake>"},
                {text: "Everyone was quite sure what that meant."}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/intro/3"
            dialogue: [
                {text: "They took bridges. They took roads."},
                {text: "And last night, for no reason that anyone could think of, they took Marlow’s animals."}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/intro/4"
            dialogue: [
                {text: "So a magpie went looking for help, and found you: a <b>wordsmith</b>, whose cards wake only for the right word."},
                {text: "You don’t know many words yet. <wave>Everyone starts that way.</wave>"}
            ]
        },
        CutscenePanel {
            picture: "cutscenes/intro/5"
            dialogue: [
                {text: "“Nearly there,” says the magpie. “Just past this stump.”"},
                {text: "<shake>The stump stands up.</shake>", delay: 0.8}
            ]
        }
    ]
}
