#pragma once

namespace Tessal {

/// Each is the name of a template in assets/ui/scenes.
enum class SceneName { NewGame, Camp, Adventure, GameSelect, TitleScene, StandaloneBattle, ZazaduvazIziv };

}  // namespace Tessal
