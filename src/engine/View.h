#pragma once

// What nearly every view's header needs. Rarer widgets are included by name.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
