#pragma once

#include "engine/View.h"
#include "game/core/notices/Notice.h"

namespace Tessal {

/// Holds a battle back until the curriculum has loaded. Whoever opens it gets the answer under NoticeId.
class CurriculumLoadingNotice : public Component {
public:
    static constexpr const char* NoticeId = "curriculum-loading";

    void Initialize();

private:
    void OnStart() override;
    void OnUpdate() override;

    Link<Notice> notice{this, "notice"};
    SceneObject loadingImage{this, "loadingImage"};
    SceneObject successImage{this, "successImage"};

    bool ready = false;
};

}  // namespace Tessal
