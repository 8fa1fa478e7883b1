#pragma once

#include <sys/types.h>

namespace Tessal {

/// Starts `argv` with this environment, its output on a pipe that `output` is given the reading end of, and its errors
/// dropped. The child's id, or 0 when it could not be started (and `output` is then -1).
pid_t SpawnReadingOutput(const char* const argv[], int& output);

}  // namespace Tessal
