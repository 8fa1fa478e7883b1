#pragma once

#include "engine/View.h"

namespace Tessal {

/// A rank as a small icon with its number.
class ChallengeRank : public Component {
public:
    void Initialize(int numStars);

private:
    Image badge{this, "badge"};
    Text rankNumber{this, "rankNumber"};
};

}  // namespace Tessal
