/*
 * Shows the debug members as rows and carries taps and edits back to them. Opening the panel
 * rebuilds the whole list from DebugTool::Groups(), choosing a template by each member's kind. A
 * row then changes its value through the member's functions and reads it back, so the screen shows
 * what was really stored. A command also refreshes the other rows, as it may have changed their
 * values.
 */
#include "game/devtools/DeveloperPanel.h"

#include <algorithm>

#include "base/Log.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(DeveloperPanelRow);
TESSAL_COMPONENT(DeveloperPanel);

void DeveloperPanelRow::Initialize(DebugMember shown) {
    member = std::move(shown);
    label.SetText(member.name);
    // The widgets differ by template, so handlers are attached just to those that this row has.
    if (button) button.OnTap(this, &DeveloperPanelRow::OnTap);
    if (input) {
        Subscribe(input.OnSubmit(), &DeveloperPanelRow::OnEdited);
        Subscribe(input.OnEndEdit(), &DeveloperPanelRow::OnEdited);
    }
    Refresh();
}

void DeveloperPanelRow::Refresh() {
    // Commands and headings have no `read`, and calling an empty std::function would throw.
    if (!member.read) return;
    const std::string value = member.read();
    switch (member.kind) {
        case DebugMember::Kind::Switch: button.Set("selected", value == "true"); break;
        case DebugMember::Kind::Number: input.SetText(value); break;
        case DebugMember::Kind::Choice:
        case DebugMember::Kind::ReadOnly: valueText.SetText(value); break;
        case DebugMember::Kind::Button: break;
    }
}

void DeveloperPanelRow::OnTap() {
    switch (member.kind) {
        case DebugMember::Kind::Button:
            Log::Info("Developer command: {}", member.name);
            member.press();
            // A command may change what the fields show.
            if (const auto panel = self.GetComponentInParent<DeveloperPanel>()) panel->Refresh();
            break;
        // Flips the value as it is now, not as last drawn, since something else may have changed
        // it meanwhile.
        case DebugMember::Kind::Switch: member.write(member.read() == "true" ? "false" : "true"); break;
        case DebugMember::Kind::Choice: {
            const auto& choices = member.choices;
            const auto current = std::ranges::find(choices, member.read());
            // Wraps around: with choices A, B, C, a tap on B gives C and a tap on C gives A. A
            // value missing from the list also leads to the first choice.
            const auto next = current == choices.end() || current + 1 == choices.end() ? choices.begin() : current + 1;
            // With an empty list begin() equals end(), and there is nothing to write.
            if (next != choices.end()) member.write(*next);
            break;
        }
        default: break;
    }
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    Refresh();
}

void DeveloperPanelRow::OnEdited() {
    member.write(input.GetText());
    // Replaces rejected text with the value still in force.
    Refresh();
}

void DeveloperPanel::Register() {
    Instantiate<DeveloperPanel>(Scenes::Persistent());
}

void DeveloperPanel::OnCreate() {
    openButton.OnTap(this, &DeveloperPanel::Open);
    backButton.OnTap(this, &DeveloperPanel::Close);
}

void DeveloperPanel::Open() {
    // Runs before the page appears, so the rows start with current values.
    Build();
    page.SetActive(true);
    openButton.SetActive(false);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void DeveloperPanel::Close() {
    page.SetActive(false);
    openButton.SetActive(true);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
}

void DeveloperPanel::Refresh() {
    for (const Ref<DeveloperPanelRow>& row : list.GetComponentsInChildren<DeveloperPanelRow>()) row->Refresh();
}

void DeveloperPanel::Build() {
    // Without this, each opening would add a second set of rows below the old ones.
    list.DestroyChildren();
    for (DebugGroup& group : DebugTool::Instance.Groups()) {
        Instantiate<DeveloperPanelRow>(*groupTemplate, list)->Initialize({.name = group.name});
        for (DebugMember& member : group.members) {
            // Every kind needs a case below; one left out would leave this null when it is
            // dereferenced.
            const std::string* kind = nullptr;
            switch (member.kind) {
                case DebugMember::Kind::Button: kind = &*buttonTemplate; break;
                case DebugMember::Kind::Switch: kind = &*switchTemplate; break;
                case DebugMember::Kind::Number: kind = &*numberTemplate; break;
                case DebugMember::Kind::Choice: kind = &*choiceTemplate; break;
                case DebugMember::Kind::ReadOnly: kind = &*readOnlyTemplate; break;
            }
            Instantiate<DeveloperPanelRow>(*kind, list)->Initialize(std::move(member));
        }
    }
}

}  // namespace Tessal
