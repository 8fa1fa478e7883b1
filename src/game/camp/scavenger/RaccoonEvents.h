#pragma once

#include "game/adventure/events/EventContentBase.h"

namespace Tessal {

/// Riruriz at the camp with nothing to give: feeding him sends him off to scavenge.
class RaccoonStartEvent : public EventContentBase {
public:
    RaccoonStartEvent();

    void Initialize(const Ref<EventBox>& box) override;
    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;
    bool GetInteractability(const std::string& optionTag) const override;

    void Bribe();

protected:
    int NumApplesOwned() const;

    Setting<const ResourceLootData*> appleData{this, "appleData"};
    Setting<int> numApples{this, "numApples", 3};
};

/// Riruriz back with what he found; once it is taken he may be fed again.
class RaccoonReturnEvent : public RaccoonStartEvent {
public:
    RaccoonReturnEvent();

    void Initialize(const Ref<EventBox>& box) override;
    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;

    void GetReward();
    void MoveToStillHungry();
};

}  // namespace Tessal
