#include "engine/View.h"
#include "game/core/App.h"
#include "game/learning/curriculum/CurriculumManager.h"

namespace Tessal {

/// Keeps the button that its Script is in disabled while no curriculum is loaded.
class CurriculumMenuButton : public Component {
    void OnUpdate() override { button.SetInteractable(App::curriculumManager->loadComplete); }

    const Button button{self};
};

TESSAL_COMPONENT(CurriculumMenuButton);

}  // namespace Tessal
