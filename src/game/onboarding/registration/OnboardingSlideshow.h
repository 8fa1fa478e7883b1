#pragma once

#include "engine/View.h"

namespace Tessal {

class Slideshow;

/// Builds the slideshow that registration starts with.
class OnboardingSlideshow : public Component {
public:
    void Initialize();

private:
    Link<Slideshow> slideshow{this, "slideshow"};
};

}  // namespace Tessal
