#pragma once

#include <string>
#include <vector>

#include "engine/View.h"

namespace Tessal {

class AestheticSelection;
class AvatarSaveData;
class ColorSelection;
class DynamicGrid;
class RadioButton;
class SelectionScroll;

/// What one tab of the appearance page shows. A section makes its buttons on its first frame.
class CustomizerAestheticBaseSection : public Component {
public:
    /// Marks, silently, the options that the record now holds.
    virtual void SyncSelection() {}

protected:
    using Options = std::vector<Ref<AestheticSelection>>;
    using Swatches = std::vector<Ref<ColorSelection>>;

    /// The player tapped that button, which may belong to any group on the screen.
    virtual void OnChoice(const RadioButton& button, AvatarSaveData& avatar) = 0;

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent);
};

/// Skin colours.
class CustomizerBodySection : public CustomizerAestheticBaseSection {
public:
    void SyncSelection() override;

private:
    void OnStart() override;
    void OnChoice(const RadioButton& button, AvatarSaveData& avatar) override;

    Link<SelectionScroll> skinScroll{this, "skinScroll"};
    Options bodySelections;
};

/// Eyes and eyebrows.
class CustomizerEyesSection : public CustomizerAestheticBaseSection {
public:
    void SyncSelection() override;

private:
    void OnStart() override;
    void OnChoice(const RadioButton& button, AvatarSaveData& avatar) override;

    Link<SelectionScroll> eyeScroll{this, "eyeScroll"};
    Link<SelectionScroll> eyebrowScroll{this, "eyebrowScroll"};
    Options eyeSelections;
    Options eyebrowSelections;
};

/// Lip colours and mouths.
class CustomizerFaceSection : public CustomizerAestheticBaseSection {
public:
    void SyncSelection() override;

private:
    void OnStart() override;
    void OnChoice(const RadioButton& button, AvatarSaveData& avatar) override;

    Link<SelectionScroll> colorScroll{this, "colorScroll"};
    Link<SelectionScroll> mouthScroll{this, "mouthScroll"};
    Options mouthSelections;
    Swatches mouthColorSelections;
};

/// Hair colours, hairstyles and facial hair.
class CustomizerHairSection : public CustomizerAestheticBaseSection {
public:
    void SyncSelection() override;

private:
    void OnStart() override;
    void OnChoice(const RadioButton& button, AvatarSaveData& avatar) override;

    Link<SelectionScroll> colorScroll{this, "colorScroll"};
    Link<SelectionScroll> hairScroll{this, "hairScroll"};
    Link<SelectionScroll> facialHairScroll{this, "facialHairScroll"};
    Options hairSelections;
    Options facialHairSelections;
    Swatches hairColorSelections;
};

/// Face markings.
class CustomizerExtraSection : public CustomizerAestheticBaseSection {
public:
    void SyncSelection() override;

private:
    void OnStart() override;
    void OnChoice(const RadioButton& button, AvatarSaveData& avatar) override;

    Link<DynamicGrid> extraGrid{this, "extraGrid"};
    Link<SelectionScroll> faceDetailsList{this, "faceDetailsList"};
    Options faceDetailSelections;
};

}  // namespace Tessal
