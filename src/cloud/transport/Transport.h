#pragma once

#include "base/Task.h"
#include "protocol/Message.h"

namespace Tessal {

/// Carries requests to the backend, wherever it runs. Main thread only.
class Transport {
public:
    virtual ~Transport() = default;

    /// Completes with any reply, error replies included; fails with a `ConnectionError` when none came.
    virtual Task<Reply> Send(Request request) = 0;
};

}  // namespace Tessal
