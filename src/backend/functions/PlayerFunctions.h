#pragma once

#include "backend/functions/FunctionCall.h"

namespace Tessal::PlayerFunctions {

/// Arguments: `nickname`, `id`.
Json SetNickname(const FunctionCall& call);

/// Removes the account and everything stored by or about it.
Json DeletePlayer(const FunctionCall& call);

/// Arguments: `challengeTag`. Records the rank reached in a finished challenge, once.
Json SetChallengeComplete(const FunctionCall& call);

}  // namespace Tessal::PlayerFunctions
