#pragma once

#include <string>
#include <vector>

#include "game/platform/items/BaseItemData.h"

namespace Tessal {

class BaseSkinOption;
using SkinOptions = std::vector<const BaseSkinOption*>;
using SkinPaths = std::vector<std::string>;

/// A colour to choose, as the figure wears it and as the customizer's flat previews show it.
struct SkinColorOption {
    void Fields(Archive& field);

    int id = 0;
    Color primaryColor;
    Color shaderColor;
    Color mannequinColor;
    Color mannequinShader;
};

struct EpidermisColorOption : SkinColorOption {
    void Fields(Archive& field);

    Color faceDetailColor;
    /// The lip colour that goes with this skin.
    int defaultMouthColorId = 0;
};

struct HairColorOption : SkinColorOption {};
struct MouthColorOption : SkinColorOption {};

/// One part of an avatar, as the skins of the rig that draw it.
class BaseSkinOption : public BaseItemData {
public:
    /// No face marking, no facial hair or no headgear. The rig has no skin for it.
    static constexpr int NoneId = 999;

    void Fields(Archive& field) override;

    /// Whether its skins are listed in `skinPaths` rather than named after its id.
    virtual bool ManualSkinPaths() const { return true; }
    /// `activeSkins` is everything that the figure wears, since headgear changes hair and beards.
    virtual SkinPaths GetSkinPaths(const SkinOptions& /*activeSkins*/) const { return skinPaths; }

    /// The customizer leaves out disabled hairstyles, eyes, eyebrows, markings and beards. Their ids stay valid.
    bool enabled = true;
    SkinPaths skinPaths;
};

/// An option whose icon has a second layer, for its shading.
class ShadedSkinOption : public BaseSkinOption {
public:
    void Fields(Archive& field) override;

    Sprite iconShader;
};

/// The body.
class EpidermisOption : public BaseSkinOption {
public:
    void Fields(Archive& field) override;

    std::vector<SkinColorOption> colors;
};

class FaceOption : public BaseSkinOption {};

class EyebrowsOption : public ShadedSkinOption {
public:
    void Fields(Archive& field) override;

    std::vector<std::string> colorSlots;
    std::vector<std::string> shadeSlots;
};

class EyesOption : public BaseSkinOption {
public:
    bool ManualSkinPaths() const override { return false; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;
};

/// A face marking.
class FaceDetailOption : public BaseSkinOption {
public:
    bool ManualSkinPaths() const override { return false; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;
};

class HairOption : public ShadedSkinOption {
public:
    void Fields(Archive& field) override;
    bool ManualSkinPaths() const override { return false; }
    /// The parts that the headgear leaves visible. A bare head wears the "None" headgear; without even that, only the
    /// hair's shadow is drawn.
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;

    bool randomizeWithFacialHair = true;
};

class FacialHairOption : public ShadedSkinOption {
public:
    void Fields(Archive& field) override;
    bool ManualSkinPaths() const override { return false; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;

    /// Drawn in its place under headgear that tucks beards in. Optional.
    const FacialHairOption* tuckedInBeard = nullptr;
};

class MouthOption : public ShadedSkinOption {
public:
    enum class MouthType { Smile, Frown };

    void Fields(Archive& field) override;
    bool ManualSkinPaths() const override { return false; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;

    MouthType mouthType = MouthType::Smile;
};

}  // namespace Tessal
