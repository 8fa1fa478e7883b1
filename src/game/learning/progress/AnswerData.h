#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace Tessal {

/// One answer, and when it was given.
struct AnswerData {
    explicit AnswerData(bool wasCorrect) : wasCorrect(wasCorrect) {}

    DateTime ReadableTimestamp() const { return DateTime::FromBinary(timestamp); }

    bool wasCorrect;
    std::int64_t timestamp = DateTime::Now().ToBinary();
};

}  // namespace Tessal
