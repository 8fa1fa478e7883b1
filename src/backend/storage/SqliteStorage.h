#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/storage/Storage.h"

namespace Tessal {

class SqliteConnection;

/// The writer's last reading of the documents that it has lately read or written. An entry is used only while the
/// stored text is still the one it was parsed from, so a change rolled back, or made by anyone else, is never hidden.
/// It spares parsing a large document again on each save, which would otherwise hold up every other writer.
class ParsedDocuments {
public:
    /// The fields of `path` if `text` is what they were parsed from.
    const Json* Find(std::string_view path, std::string_view text) const;
    void Keep(std::string_view path, std::string text, Json fields);

    /// What all the entries may hold in memory, and one of them.
    static constexpr std::size_t MaxBytes = std::size_t{32} << 20;
    static constexpr std::size_t MaxEntryBytes = std::size_t{4} << 20;

    /// What the entries hold in memory, counted as `JsonFootprint` counts it.
    std::size_t Bytes() const { return bytes; }

private:
    void Forget(std::string_view path);

    struct Entry {
        std::string text;
        Json fields;
        std::size_t bytes = 0;
    };

    std::map<std::string, Entry, std::less<>> documents;
    std::size_t bytes = 0;
};

/// Keeps the documents in one SQLite file. Readers run side by side; writes that arrive while a commit is under way
/// share the next one, so that the disk's flush is paid once for all of them. There is one writer, so a commit takes
/// the waiting writes of those who have had the least of it lately first: those of light writers (below
/// `WriterShare::SlightOnOneWriter`), then those of the others until they have held it for `HeavyTime`, so that a save
/// never waits behind more than one large batch of another's.
class SqliteStorage final : public Storage {
public:
    /// Throws `SqliteError` when the file cannot be opened or is of a newer version.
    explicit SqliteStorage(std::filesystem::path file);
    ~SqliteStorage() override;

    void Read(const Work& work) override;
    using Storage::Write;
    void Write(const Work& work, std::string_view writer) override;

    /// How long the writes of writers past `WriterShare::SlightOnOneWriter` may hold the writer in one commit, the last
    /// of them whole; one of them is in a commit however long it takes.
    static constexpr std::chrono::milliseconds HeavyTime{5};
    /// How long the writes of one commit may hold the writer in all, the last of them whole: many hundreds of saves,
    /// whose disk's flush is paid once.
    static constexpr std::chrono::milliseconds MostTime{50};

    /// How SQLite answers `Transaction::Top`, in its own words.
    std::string ExplainTop() const;

    /// Every document, as "path owner fields" lines, for tests that look for what should not be kept.
    std::string Dump() const;

private:
    struct WriteJob {
        const Work& work;
        std::string_view writer;
        std::exception_ptr error{};
        bool done = false;
    };

    std::unique_ptr<SqliteConnection> Connect() const;
    /// Runs the first of `jobs` in one transaction, as long as the bounds above allow, and gives how many it ran. The
    /// first `numLight` are those of writers who have had next to nothing.
    std::size_t CommitTogether(const std::vector<WriteJob*>& jobs, std::size_t numLight);

    std::filesystem::path file;
    std::unique_ptr<SqliteConnection> writer;
    ParsedDocuments parsed;

    std::mutex mutex;
    std::condition_variable commitEnded;
    bool committing = false;
    std::vector<WriteJob*> waitingJobs;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders;
};

}  // namespace Tessal
