#include "game/champions/training/ChampionsGameData.h"

#include "game/champions/record/ChampionsSaveData.h"
#include "game/core/App.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_DEFINITION(ChampionsGameData);

void ChampionsGameData::StartGame() const {
    App::save->games->SetCurrentGame(this);
    App::StartFadeToScene(SceneName::ZazaduvazIziv, true);
    // The scene switcher passes over this second request while the first one loads.
    App::GoToSceneAfterLoad(SceneName::ZazaduvazIziv,
                            {App::save->champions->LoadData(), App::curriculumManager->WaitForTablesToLoad()});
}

}  // namespace Tessal
