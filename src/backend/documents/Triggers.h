#pragma once

#include <string>

#include "base/DateTime.h"

namespace Tessal {

class Transaction;
struct DocumentChange;
struct DocumentLimits;

/// Runs whatever follows from a player's write, inside that write's transaction: stars for a result, the inventory's
/// starting values, and gear for a request. Throwing refuses the write.
void RunTriggers(Transaction& transaction, const std::string& userId, const DocumentChange& change, DateTime now,
                 const DocumentLimits& limits);

}  // namespace Tessal
