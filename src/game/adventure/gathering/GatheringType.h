/*
 * Names the kinds of tree and ore that can be gathered.
 */
#pragma once

namespace Tessal {

enum class GatheringType { Tree, Ore, DarkTree, DarkOre, DreamlightTree, DreamlightOre };

}  // namespace Tessal
