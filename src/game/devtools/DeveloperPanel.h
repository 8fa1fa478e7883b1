#pragma once

#include <string>

#include "engine/View.h"
#include "engine/widgets/InputField.h"
#include "game/devtools/DebugTool.h"

namespace Tessal {

/// One line of the developer panel: a heading, a command or a field of DebugTool.
class DeveloperPanelRow : public Component {
public:
    void Initialize(DebugMember shown);
    /// Reads the value again.
    void Refresh();

private:
    void OnTap();
    void OnEdited();

    Text label{this, "label"};
    Text valueText{this, "valueLabel", Optional};
    Button button{this, "button", Optional};
    InputField input{this, "input", Optional};

    DebugMember member;
};

/// The developer options of a debug build, over every scene. A button at the screen's edge opens them.
class DeveloperPanel : public Component {
public:
    /// Once a run, and only in a debug build.
    static void Register();
    /// Every field reads its value again.
    void Refresh();

private:
    void OnCreate() override;
    void Open();
    void Close();
    void Build();

    Button openButton{this, "openButton"};
    SceneObject page{this, "page"};
    Button backButton{this, "page.backButton"};
    SceneObject list{this, "list"};
    Setting<std::string> groupTemplate{this, "groupTemplate"};
    Setting<std::string> buttonTemplate{this, "buttonTemplate"};
    Setting<std::string> switchTemplate{this, "switchTemplate"};
    Setting<std::string> numberTemplate{this, "numberTemplate"};
    Setting<std::string> choiceTemplate{this, "choiceTemplate"};
    Setting<std::string> readOnlyTemplate{this, "readOnlyTemplate"};
};

}  // namespace Tessal
