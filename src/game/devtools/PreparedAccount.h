#pragma once

#include <string>

#include "base/Task.h"

namespace Tessal {

/// Brings an account to a known point without playing there, for scripts, tests and benchmarks. App's services must
/// exist. Each step needs the ones above it.
namespace PreparedAccount {

inline constexpr const char* Password = "correct horse";

/// Makes the account, signs it in and queues its first records. `email` must be free.
Task<> Register(std::string email, int languagePairId = 0);
/// Creates the adventure, as the first start of the game does, but opens no scene.
void BeginStory();
/// As after the intro and the first battle, with every tutorial and the platform's walkthrough seen.
void FinishTutorials();
void ReachLevel(int level);
/// Starts and completes every quest with a lower id, without their rewards, and has the conversations that gave them
/// and handed them in.
void ReachQuest(int questId);

/// Completes once the server has all that was queued.
Task<> Store();

}  // namespace PreparedAccount

}  // namespace Tessal
