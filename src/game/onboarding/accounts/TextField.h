#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"
#include "engine/widgets/InputField.h"

namespace Tessal {

/// A text input under its label and over its error line. Typing clears the error.
class TextField : public Component {
public:
    std::string Value() const { return field.GetText(); }
    void SetError(std::string_view message);
    void ClearError() { SetError(""); }

    InputField field{this, "field"};

private:
    void OnEnable() override;

    Text errorMessage{this, "errorMessage"};
};

}  // namespace Tessal
