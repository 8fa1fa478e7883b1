#pragma once

#include <string>
#include <vector>

#include "engine/View.h"

namespace Tessal {

/// Both bounds are in it.
struct DifficultyControlRange {
    void Fields(Archive& field);

    int lowerBound = 0;
    int upperBound = 0;
    std::string label;
    Color color;
};

/// Steps a number through ranges that each have a label and a colour.
class DifficultyControl : public Component {
public:
    void Initialize(int startingValue);
    void Increment();
    void Decrement();

    int LowestValue() const;
    int HighestValue() const;
    /// Null when no range holds the value.
    const DifficultyControlRange* CurRange() const;

    Event<> onChangeEvent;
    int curValue = 0;

private:
    void OnCreate() override;
    void Sync();

    Text valueText{this, "valueText"};
    Text labelText{this, "labelText"};
    Button decrementButton{this, "decrementButton"};
    Button incrementButton{this, "incrementButton"};
    Setting<std::vector<DifficultyControlRange>> ranges{this, "ranges"};
};

}  // namespace Tessal
