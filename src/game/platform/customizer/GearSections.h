#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"

namespace Tessal {

class DynamicGrid;
class GearOption;
class RadioButton;

/// What one tab of the gear page shows. Tapping a piece wears it.
class CustomizerGearBaseSection : public Component {
protected:
    /// Makes the buttons.
    virtual void Initialize() {}
    /// Wears that piece.
    virtual void SetSelection(int /*id*/) {}

    /// Adds a button for the piece if the player may wear it.
    void CreateSelection(const GearOption* gear, std::string_view group, int equippedId);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent);

    Link<DynamicGrid> grid{this, "grid"};
    /// Empty while the section has no buttons.
    std::string groupId;
};

class CustomizerHeadgearSection : public CustomizerGearBaseSection {
    void Initialize() override;
    void SetSelection(int id) override;
};

class CustomizerArmorSection : public CustomizerGearBaseSection {
    void Initialize() override;
    void SetSelection(int id) override;
};

class CustomizerWeaponSection : public CustomizerGearBaseSection {
    void Initialize() override;
    void SetSelection(int id) override;
};

class CustomizerOffhandSection : public CustomizerGearBaseSection {
    void Initialize() override;
    void SetSelection(int id) override;
};

}  // namespace Tessal
