#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "base/Files.h"

namespace Tessal::Bench {

/// A real `tessal-server` on loopback, watched from outside: its peak memory and the most threads it ran at once.
class LoadedServer {
public:
    /// Serves `dataFolder`; `arguments` come after `--data` and `--listen`.
    LoadedServer(const std::string& dataFolder, const std::vector<std::string>& arguments);
    ~LoadedServer();
    LoadedServer(const LoadedServer&) = delete;
    LoadedServer& operator=(const LoadedServer&) = delete;

    /// Once it says where it serves; throws if it ends or stays silent.
    const std::string& Host() const { return host; }
    int Port() const { return port; }

    /// Reads the process's memory and threads; call it often while the load runs.
    void Sample();

    double PeakMegabytes() const;
    int MostThreads() const { return mostThreads; }

    /// Its log, for a failure.
    std::string Output() const;

private:
    Files::TemporaryFolder logFolder;
    std::string logFile = logFolder.Path() + "/log";
    pid_t id = 0;
    std::string host;
    int port = 0;
    long peakKilobytes = 0;
    int mostThreads = 0;
};

}  // namespace Tessal::Bench
