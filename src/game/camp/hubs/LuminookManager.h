#pragma once

#include "engine/View.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

class QuestData;

/// Shows Luminook's people as the story moves them: Sinclair is taken and rescued, Ashaar leaves, Runa leaves her
/// cage, and at the end everyone goes home.
class LuminookManager : public Component {
public:
    void Refresh();

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    SceneObject sinclairObj{this, "sinclairObj"};
    SceneObject ashaarObj{this, "ashaarObj"};
    SceneObject runaObj{this, "runaObj"};
    SceneObject willowObj{this, "willowObj"};
    Skeleton runaSkeleton{this, "runaSkeleton"};
    Setting<const QuestData*> sinclairTakenQuest{this, "sinclairTakenQuest"};
    Setting<const QuestData*> sinclairRescuedQuest{this, "sinclairRescuedQuest"};
    Setting<const QuestData*> everyoneLeavesQuest{this, "everyoneLeavesQuest"};
    Setting<const QuestData*> ashaarBailsQuest{this, "ashaarBailsQuest"};
    Setting<const QuestData*> runaOutOfCageQuest{this, "runaOutOfCageQuest"};
};

}  // namespace Tessal
