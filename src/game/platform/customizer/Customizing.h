#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tessal {

class AvatarSaveData;
class RadioButton;

/// What the customizer's pages, sections and buttons share.
namespace Customizing {

/// The radio group of a page's tabs.
inline constexpr std::string_view TabGroup = "customization-category";
inline constexpr float ButtonFadeDuration = 0.15f;

/// The names of a page's section templates, by the ids of its tabs.
using SectionTemplates = std::map<std::string, std::string>;

/// The record of the signed-in player, or of the one who is registering.
const std::shared_ptr<AvatarSaveData>& EditedAvatar();
/// Throws for a tab that has none.
const std::string& TemplateFor(const SectionTemplates& templates, const std::string& tabId);

/// Makes the button stand for that option of that group.
void SetOption(RadioButton& button, std::string_view groupId, int id);
int OptionId(const RadioButton& button);

}  // namespace Customizing
}  // namespace Tessal
