#pragma once

#include "base/Definition.h"

namespace Tessal {

class LanguagePairData;

/// Lists a language pair in the game. One that is not active still loads for those who have it, but is not offered.
class LanguagePairToggle : public Definition {
public:
    void Fields(Archive& field) override;
    int Id() const;

    const LanguagePairData* languagePairData = nullptr;
    bool active = false;
};

}  // namespace Tessal
