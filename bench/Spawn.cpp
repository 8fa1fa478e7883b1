/*
 * Describes the child's descriptors as posix_spawn file actions, so that the parent's own standard
 * output and errors stay as they are.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace Tessal {

pid_t SpawnReadingOutput(const char* const argv[], int& output) {
    output = -1;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its writing end, or a reader would never see the end of the output once
    // the child exits.
    close(pipeEnds[1]);
    if (!spawned) {
        close(pipeEnds[0]);
        return 0;
    }
    output = pipeEnds[0];
    return child;
}

}  // namespace Tessal
