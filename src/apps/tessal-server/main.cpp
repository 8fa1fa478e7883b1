/*
 * Runs the game server from its command line to an orderly stop. Options are parsed into
 * `Settings`; `Serve` completes them, opens the storage and joins an HTTP server to a backend,
 * which answers each request with the time at which it came to be handled. The main thread then
 * just waits for a stop signal. Those signals must be blocked before the first thread starts, or
 * one could end the process in the middle of its requests. Errors in starting reach `main`, which
 * logs them and exits with a failure.
 */
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "backend/Backend.h"
#include "backend/http/HttpServer.h"
#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

/// The bounds that the server puts on its costly paths.
struct Rates {
    /// An hour's, all at once or spread out: a class of a school behind one router, twice over.
    int signUpsPerAddress = 60;
    // Not an hourly figure, unlike its neighbours: it is passed on as a plain count of free
    // guesses.
    int guessesPerAccount = 20;
    /// An hour's, at the pace of the quickest honest player: a training round of 15 right answers, each shown for at
    /// least 1.35 s, earns 3 stars in 20 s; a won frontier battle, with its two scene changes, a question and the
    /// rewards, takes 10 s at the least and earns 3 points.
    int starsPerHour = 720;
    // At 10 s a win, an hour holds 360 wins, and 360 times 3 points is 1080.
    int frontierPointsPerHour = 1080;
    /// An hour's: the players of a class who forgot their passwords, and a player who asks again while the mail is on
    /// its way.
    int resetMailsPerAddress = 10;
    // With the whole hour's worth allowed at once, five may go out together, and after that one
    // more for every 12 minutes.
    int resetMailsPerAccount = 5;
};

/// The rounds that a device may have played offline, and sends at once: the most that one allowance holds.
constexpr int OfflineRounds = 32;
// This and the next figure size the burst that is let through at once: 32 rounds allow 320 stars,
// and 32 wins allow 96 frontier points.
constexpr int MostStarsInARound = 10;
constexpr int MostFrontierPointsInAWin = 3;

// Holds what the command line says, with defaults for the rest. Parsing alone does not complete
// it: the host and port, the mail password, the hourly allowances and the number of waiting
// password checks are filled in by `Serve`.
struct Settings {
    std::string dataFolder;
    std::string database;
    std::string storageKeyFile;
    std::string listen = "127.0.0.1:8470";
    std::string hostedFolder = Files::InProject("hosted");
    std::string contentFolder = Files::InProject("build/content");
    HttpServerOptions http;
    MailSettings mail;
    DocumentLimits documentLimits;
    int sessionIdleDays = 60;
    Rates rates;
    // 1 GiB, or 1,073,741,824 bytes.
    std::uint64_t minFreeDisk = std::uint64_t{1} << 30;
    PasswordChecks::Limits passwordChecks;
};

// Each value is checked on its own and not against the others, so a share for one address may be
// set higher than the total that it is taken from.
void DescribeNetworkOptions(CLI::App& app, HttpServerOptions& http) {
    app.add_option("--workers", http.numThreads,
                   "Requests handled at once, each on a thread of its own that may wait on the database")
        ->type_name("N")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--workers-per-address", http.workersPerAddress,
                   "Workers that the requests of one IP address may take at once; the rest wait for its turn")
        ->type_name("N")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--io-threads", http.ioThreads,
                   "Threads that read and write every connection, however many there are")
        ->type_name("N")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--max-connections", http.maxConnections,
                   "Connections held at once; one more is closed as soon as it is accepted")
        ->type_name("N")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--max-connections-per-address", http.maxConnectionsPerAddress,
                   "Connections held at once from one IP address, such as a school behind one router")
        ->type_name("N")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    // From 1 MiB to 1 TiB. The shifts are made in `std::size_t`, since 1 shifted by 40 does not
    // fit an `int`.
    app.add_option("--max-body-memory", http.maxBodyMemory,
                   "Bytes that the request bodies and replies of every connection may hold at once; a request past "
                   "them is refused as busy")
        ->type_name("BYTES")
        ->check(CLI::Range(std::size_t{1} << 20, std::size_t{1} << 40))
        ->capture_default_str();
    app.add_option("--max-waiting-requests", http.maxWaitingRequests,
                   "Requests that may wait for a worker; one more is refused as busy")
        ->type_name("N")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
}

void DescribeRateOptions(CLI::App& app, Rates& rates) {
    // The lower bound of 1 matters: `HourlyAllowance` divides by the value, so 0 must not get
    // through. The parser keeps the reference to `value`, so the `Rates` object has to stay in
    // place until parsing is done.
    const auto rate = [&app](const char* name, int& value, const char* description) {
        app.add_option(name, value, description)
            ->type_name("N")
            ->check(CLI::Range(1, 1'000'000))
            ->capture_default_str();
    };
    rate("--sign-ups-per-hour", rates.signUpsPerAddress,
         "Accounts made from one address (an IPv6 one by its /64), all at once or spread over the hour");
    rate("--guesses-per-account", rates.guessesPerAccount,
         "Failed sign-ins to one account from devices that never signed in to it, from any address, before each "
         "further one waits");
    rate("--reset-mails-per-address", rates.resetMailsPerAddress,
         "Requests for password-reset mail from one address (an IPv6 one by its /64) in an hour");
    rate("--reset-mails-per-account", rates.resetMailsPerAccount,
         "Password-reset mails to one account in an hour, at most one a minute");
    rate("--stars-per-hour", rates.starsPerHour,
         "Stars that one player's results earn in an hour; past them a result counts none");
    rate("--frontier-points-per-hour", rates.frontierPointsPerHour,
         "Frontier points that one player may win in an hour; a win past them is refused");
}

/// `perHour` units an hour, and at most `ceiling` at once.
Allowance HourlyAllowance(int perHour, int ceiling) {
    // 720 an hour makes one unit every 5 s. The division must be in floating point, as `1 / 720`
    // in integers is 0.
    return {.ceiling = ceiling, .perUnit = TimeSpan::FromHours(1.0 / perHour)};
}

// The ceilings come from the offline rounds and not from the rates. A lower `--stars-per-hour`
// therefore slows how fast the allowance refills, but a player back from offline play can still
// hand in 320 stars at once. At 720 an hour, those take 1600 s to refill.
void ApplyRates(const Rates& rates, DocumentLimits& limits) {
    limits.stars = HourlyAllowance(rates.starsPerHour, OfflineRounds * MostStarsInARound);
    limits.frontierPoints = HourlyAllowance(rates.frontierPointsPerHour, OfflineRounds * MostFrontierPointsInAWin);
}

// Here the ceiling is the hourly number itself, so an hour's worth may be used in one go: 60
// sign-ups from one address at once, then one more a minute.
AccountLimits AccountLimitsOf(const Rates& rates) {
    return {.signUps = HourlyAllowance(rates.signUpsPerAddress, rates.signUpsPerAddress),
            .freeGuessesEverywhere = rates.guessesPerAccount,
            .resetRequests = HourlyAllowance(rates.resetMailsPerAddress, rates.resetMailsPerAddress),
            .resetMails = HourlyAllowance(rates.resetMailsPerAccount, rates.resetMailsPerAccount)};
}

void DescribeOptions(CLI::App& app, Settings& settings) {
    // Needed with a PostgreSQL database too: the mail outbox lies in this folder, as does the
    // storage key unless another file is named, and its disk is the one watched for free space.
    app.add_option("--data", settings.dataFolder, "Folder for the SQLite database, the storage key and the mail outbox")
        ->required()
        ->type_name("DIR");
    app.add_option(
           "--database", settings.database,
           "A postgresql:// URL to keep everything in, shared by every server on it; without it, DIR/backend.db")
        ->type_name("URL");
    app.add_option("--storage-key", settings.storageKeyFile,
                   "File with the key that downloads courses, made if missing; the same for every server on a database")
        ->type_name("FILE");
    app.add_option("--listen", settings.listen, "Address to serve on; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--hosted", settings.hostedFolder, "Folder with config.json")->check(CLI::ExistingDirectory);
    app.add_option("--content", settings.contentFolder, "Folder whose buckets/ holds the built courses and clips")
        ->check(CLI::ExistingDirectory);
    auto* certificate =
        app.add_option("--certificate", settings.http.certificateFile, "PEM certificate chain; turns TLS on");
    auto* key = app.add_option("--private-key", settings.http.privateKeyFile, "PEM key of the certificate");
    // Each needs the other, so that giving one alone fails while the command line is parsed and
    // not when the first client connects.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--public-url", settings.http.publicOrigin, "Where players reach this server, for links in mail");
    DescribeNetworkOptions(app, settings.http);
    app.add_option("--smtp", settings.mail.smtpUrl, "smtp:// or smtps:// URL; without it, mail goes to DIR/outbox");
    app.add_option("--smtp-user", settings.mail.smtpUser, "Its password is read from TESSAL_SMTP_PASSWORD");
    app.add_option("--mail-from", settings.mail.sender, "Sender of password-reset mail")->capture_default_str();
    app.add_option("--quota-documents", settings.documentLimits.quotaDocuments, "Documents that one player may keep")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--quota-bytes", settings.documentLimits.quotaBytes, "Bytes that one player's documents may take")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--session-idle-days", settings.sessionIdleDays, "A sign-in unused for this many days ends")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();
    DescribeRateOptions(app, settings.rates);
    app.add_option("--min-free-disk", settings.minFreeDisk,
                   "Bytes that the disk of DIR keeps free: below them new accounts and writes that keep more are "
                   "refused; 0 for none")
        ->type_name("BYTES")
        ->capture_default_str();
    app.add_option("--password-checks", settings.passwordChecks.atOnce,
                   "Passwords hashed or checked at once; four times as many may wait, and a sign-in past them is "
                   "refused at once")
        ->type_name("N")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--password-checks-per-address", settings.passwordChecks.perAddress,
                   "Password checks under way or waiting from one IP address")
        ->type_name("N")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
}

void ApplyListenAddress(const std::string& address, HttpServerOptions& http) {
    constexpr int HighestPort = 65535;
    // The last colon parts host from port, since an IPv6 host has colons of its own: `[::1]:8470`
    // gives `::1` and 8470.
    const std::size_t colon = address.rfind(':');
    // Without a colon, `npos + 1` wraps to 0 and the whole text is parsed, which does no harm
    // because the check below refuses that case. Text that is not a number becomes -1 and is
    // refused as well.
    http.port = Strings::ParseInt(address.substr(colon + 1)).value_or(-1);
    // A colon in first place means an empty host. Port 0 passes, as it asks for any free port.
    if (colon == 0 || colon == std::string::npos || http.port < 0 || http.port > HighestPort) {
        throw std::invalid_argument("--listen takes HOST:PORT");
    }
    http.host = address.substr(0, colon);
    // The brackets belong to the written form of an IPv6 address and not to the address itself.
    std::erase_if(http.host, [](char c) { return c == '[' || c == ']'; });
}

std::unique_ptr<Storage> OpenStorage(const Settings& settings) {
    if (settings.database.empty()) return std::make_unique<SqliteStorage>(settings.dataFolder + "/backend.db");
    // Both spellings of the scheme are in use for PostgreSQL. A file path or another scheme ends
    // here, with a message that names the option.
    if (!settings.database.starts_with("postgresql://") && !settings.database.starts_with("postgres://")) {
        throw std::invalid_argument("--database takes a postgresql:// URL");
    }
    return std::make_unique<PostgresStorage>(settings.database);
}

/// Each connection holds a file, as do the database and the files being served.
void CheckOpenFileLimit(const HttpServerOptions& http) {
    constexpr std::size_t OtherFiles = 256;
    // Raised first and compared afterwards, so the warning tells of what could not be had. With
    // 10,000 connections, 10,256 files are needed. The server starts either way.
    const std::size_t limit = Files::RaiseOpenFileLimit();
    if (limit < http.maxConnections + OtherFiles) {
        Log::Warning("The open-file limit is {}, and --max-connections {} needs {}: raise the hard limit (ulimit -Hn)",
                     limit, http.maxConnections, http.maxConnections + OtherFiles);
    }
}

/// Threads inherit the mask, so these signals reach nothing but `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Changes the mask of the calling thread alone; threads that it starts later take over a copy,
    // so this has to run before there are any.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Handed back because `sigwait` needs the very set that was blocked.
    return signals;
}

// Takes its own copy of the settings, since the steps below complete them before the server and
// the backend read them.
void Serve(Settings settings) {
    ApplyListenAddress(settings.listen, settings.http);
    ApplyRates(settings.rates, settings.documentLimits);
    // Just the origin is kept, so a path or a trailing slash does not end up in the middle of a
    // link.
    if (!settings.http.publicOrigin.empty()) settings.http.publicOrigin = Url::Parse(settings.http.publicOrigin).origin;
    if (const char* password = std::getenv("TESSAL_SMTP_PASSWORD")) settings.mail.smtpPassword = password;
    // Has to stay ahead of the storage, the server and the backend, as any of them may start
    // threads.
    const sigset_t stopSignals = BlockStopSignals();
    CheckOpenFileLimit(settings.http);
    // With 8 at once, 32 may wait.
    settings.passwordChecks.waiting = 4 * settings.passwordChecks.atOnce;

    const std::string keyFile =
        settings.storageKeyFile.empty() ? settings.dataFolder + "/storage-key" : settings.storageKeyFile;
    // The first start on a folder makes the key and later ones load it, so the file must be kept
    // along with the data.
    const StorageKey storageKey = StorageKey::LoadOrCreate(keyFile);
    auto storage = OpenStorage(settings);
    // Made before the backend, whose link function refers to it, and therefore destroyed after it.
    HttpServer server(settings.http);
    // The origin is passed as a function and not as text, because with port 0 the real port is not
    // known until the server listens. It is asked for when a link is written.
    Backend backend(std::move(storage), {.configFile = settings.hostedFolder + "/config.json",
                                         .bucketsFolder = settings.contentFolder + "/buckets",
                                         .storageKey = storageKey,
                                         .outboxFolder = settings.dataFolder + "/outbox",
                                         .mail = settings.mail,
                                         .linkOrigin = [&server] { return server.Origin(); },
                                         .seed = std::random_device()(),
                                         .documentLimits = settings.documentLimits,
                                         .sessionIdleLimit = TimeSpan::FromDays(settings.sessionIdleDays),
                                         .accountLimits = AccountLimitsOf(settings.rates),
                                         .diskFolder = settings.dataFolder,
                                         .minFreeDisk = settings.minFreeDisk,
                                         .passwordChecks = settings.passwordChecks});
    // Called from several workers at once, so `Handle` must bear being run in parallel. The time
    // is read here for each request and passed in.
    server.Start([&backend](const Request& request) { return backend.Handle(request, DateTime::UtcNow()); });
    Log::Info("Players need the storage key in {}", keyFile);
    if (!settings.database.empty()) Log::Info("Every other server on this database needs that file as --storage-key");
    Log::Info("Up to {} connections, {} from one address; {} workers, {} for one address; {} I/O threads",
              settings.http.maxConnections, settings.http.maxConnectionsPerAddress, settings.http.numThreads,
              settings.http.workersPerAddress, settings.http.ioThreads);
    // Logged after the start, so that it can name the port that was really taken.
    Log::Info("Serving at {}", server.Origin());

    int signal = 0;
    // Takes the pending signal off the process, so the wait in the thread below needs another one.
    sigwait(&stopSignals, &signal);
    Log::Info("Finishing the requests under way; a second signal ends at once");
    // Whatever was acknowledged is in the database already; what is still under way is lost to its client either way.
    std::thread([stopSignals] {
        // The thread has its own copy of the set, as it is detached and nothing waits for it
        // before this function's variables go. It inherits the blocked mask, without which a
        // second signal would not reach `sigwait`. After an orderly stop it simply ends with the
        // process.
        int second = 0;
        sigwait(&stopSignals, &second);
        Log::Warning("Ending at once, without finishing the requests under way");
        // Runs no destructors and no exit handlers, which might themselves wait for the requests.
        // The failing code tells an abrupt end from an orderly one.
        std::_Exit(EXIT_FAILURE);
    }).detach();
    // Returns to `main` once the server has stopped; until then the thread above listens for the
    // second signal.
    server.Stop();
}

}  // namespace
}  // namespace Tessal

int main(int argc, char** argv) try {
    // Large buffers, such as a reply's text, go straight to the system and back when they are freed, so that the memory
    // that the server holds is what it uses: otherwise each worker's heap keeps what its largest reply once took.
    constexpr int LargeBuffer = 1 << 20;
    // Setting the threshold also turns off glibc's habit of raising it whenever a large block is
    // freed, after which blocks of that size would come from the heaps again. It is set before the
    // server starts any worker.
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
    CLI::App app("Serves Tessal Saga's accounts, saves, leaderboards and courses to many players.", "tessal-server");
    Tessal::Settings settings;
    Tessal::DescribeOptions(app, settings);
    // Leaves `main` from here on `--help` or a bad option, with the parser's own exit code, so
    // nothing has been opened by then.
    CLI11_PARSE(app, argc, argv);
    Tessal::Serve(settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Tessal::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
