#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/storage/Storage.h"

namespace Tessal {

class SqliteConnection;

/// Keeps the documents in one SQLite file. Readers run side by side; writers that arrive while a commit is under way
/// share the next one, so that the disk's flush is paid once for all of them.
class SqliteStorage final : public Storage {
public:
    /// Throws `SqliteError` when the file cannot be opened or is of a newer version.
    explicit SqliteStorage(std::filesystem::path file);
    ~SqliteStorage() override;

    void Read(const Work& work) override;
    void Write(const Work& work) override;

    /// How SQLite answers `Transaction::Top`, in its own words.
    std::string ExplainTop() const;

private:
    struct WriteJob {
        const Work& work;
        std::exception_ptr error{};
        bool done = false;
    };

    std::unique_ptr<SqliteConnection> Connect() const;
    void CommitTogether(const std::vector<WriteJob*>& jobs);

    std::filesystem::path file;
    std::unique_ptr<SqliteConnection> writer;

    std::mutex mutex;
    std::condition_variable commitEnded;
    bool committing = false;
    std::vector<WriteJob*> waitingJobs;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders;
};

}  // namespace Tessal
