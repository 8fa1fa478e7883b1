/*
 * Gives the customizer one way to reach the edited avatar, to find a tab's template and to store
 * an option's number in a radio button.
 */
#include "game/platform/customizer/Customizing.h"

#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal::Customizing {

const std::shared_ptr<AvatarSaveData>& EditedAvatar() {
    // Only the save and its user are checked; the avatar pointer is returned as it is, by
    // reference into the user record.
    if (!App::save || !App::save->user) throw std::logic_error("The customizer needs a user record");
    return App::save->user->avatar;
}

const std::string& TemplateFor(const SectionTemplates& templates, const std::string& tabId) {
    const auto found = templates.find(tabId);
    if (found == templates.end()) throw std::invalid_argument("No customize section for tag: " + tabId);
    return found->second;
}

void SetOption(RadioButton& button, std::string_view groupId, int id) {
    button.groupId = std::string(groupId);
    button.buttonId = std::to_string(id);
}

int OptionId(const RadioButton& button) {
    // Reads back what SetOption wrote: 12 is stored as "12" and returns as 12. A tab's id is a
    // word and not a number, so check the group first.
    return Strings::ParseInt(*button.buttonId).value();
}

}  // namespace Tessal::Customizing
