/*
 * Performs blocking HTTP requests with libcurl and offers them as tasks on worker threads. Each
 * request borrows a curl handle from a pool guarded by a mutex and gives it back after a reply,
 * which is what keeps connections open between requests. An atomic flag, polled by curl during
 * transfers, lets the destructor of HttpTransport break off requests that are still running.
 */
#include "cloud/transport/HttpTransport.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "protocol/Url.h"

namespace Tessal {
namespace {

constexpr long ConnectionMaxIdleSeconds = 60;

using Handle = std::unique_ptr<CURL, void (*)(CURL*)>;
using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

struct Download {
    std::string body;
    std::size_t limit;
    bool wasCut = false;
};

// Returning less than it was given makes curl stop with an error. With a limit of 100, 90 bytes
// held and 30 arriving, it takes 10 and sets wasCut, by which Perform tells this stop from a real
// failure.
std::size_t Receive(char* data, std::size_t /*one*/, std::size_t length, void* target) {
    auto& download = *static_cast<Download*>(target);
    const std::size_t taken = std::min(length, download.limit - download.body.size());
    download.body.append(data, taken);
    download.wasCut = taken < length;
    return taken;
}

int StopIfAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abandoned)->load() ? 1 : 0;
}

HeaderList MakeHeaders(const Request& request) {
    curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    // An empty Expect header keeps curl from announcing a large body and waiting for the server's
    // go-ahead.
    list = curl_slist_append(list, "Expect:");
    // A line break in the value would start another header line, so such a value is left out and
    // the request goes without authorization.
    if (!request.authorization.empty() && request.authorization.find_first_of("\r\n") == std::string::npos) {
        list = curl_slist_append(list, ("Authorization: " + request.authorization).c_str());
    }
    return {list, curl_slist_free_all};
}

}  // namespace

struct HttpExchange::State {
    std::filesystem::path trustedCertificates;
    std::atomic<bool> abandoned = false;
    std::mutex mutex;
    std::vector<Handle> idleHandles;

    Handle TakeHandle() {
        const std::lock_guard lock(mutex);
        if (idleHandles.empty()) return {curl_easy_init(), curl_easy_cleanup};
        // The handle used last is taken first, as its connection is the least likely to have gone
        // idle for too long.
        Handle handle = std::move(idleHandles.back());
        idleHandles.pop_back();
        return handle;
    }

    void ReturnHandle(Handle handle) {
        // The reset drops the options, which point into the finished call's stack, but keeps the
        // handle's open connections.
        curl_easy_reset(handle.get());
        const std::lock_guard lock(mutex);
        idleHandles.push_back(std::move(handle));
    }
};

HttpExchange::HttpExchange(std::filesystem::path trustedCertificates) : state(std::make_unique<State>()) {
    state->trustedCertificates = std::move(trustedCertificates);
}

HttpExchange::~HttpExchange() = default;

Reply HttpExchange::Perform(const Request& request) {
    if (state->abandoned) throw ConnectionError("the request was abandoned");
    try {
        CheckUrl(request.origin);
    } catch (const std::invalid_argument& error) {
        throw ConnectionError(error.what());
    }
    // If anything below throws, the handle is cleaned up instead of going back to the pool, and
    // its connections close with it.
    Handle handle = state->TakeHandle();
    CURL* const curl = handle.get();
    const HeaderList headers = MakeHeaders(request);
    Download download{.body = {}, .limit = request.maxReplyBytes};

    curl_easy_setopt(curl, CURLOPT_URL, (request.origin + request.path).c_str());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Without this curl may use signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A connection is reused only well before tessal-server closes it for idleness (75 s), never as it closes.
    curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, ConnectionMaxIdleSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopIfAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state->abandoned);
    // An empty proxy also overrides the proxy variables of the environment, so loopback requests
    // go direct.
    if (Url::Parse(request.origin).IsLoopback()) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!state->trustedCertificates.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, state->trustedCertificates.c_str());
        // Otherwise curl's default certificate folder would still be consulted beside the given
        // file.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.method == Request::Method::Post) {
        // curl does not copy the body; it reads from the request, which has to stay unchanged
        // until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    // Only a failed transfer throws. An HTTP error status is an ordinary reply, and so is a body
    // cut at the limit.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK && !download.wasCut) {
        throw ConnectionError(curl_easy_strerror(result));
    }
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    // The content type belongs to the handle, so it is copied before ReturnHandle resets that.
    Reply reply{static_cast<int>(status), contentType != nullptr ? contentType : "", std::move(download.body)};
    state->ReturnHandle(std::move(handle));
    return reply;
}

void HttpExchange::Abandon() {
    state->abandoned = true;
}

void HttpExchange::CheckUrl(std::string_view url) {
    const Url parsed = Url::Parse(url);
    if (parsed.scheme != "https" && (parsed.scheme != "http" || !parsed.IsLoopback())) {
        throw std::invalid_argument(parsed.origin + " is refused: use https, or plain http on this computer only");
    }
}

HttpTransport::HttpTransport(std::filesystem::path trustedCertificates) : exchange(std::move(trustedCertificates)) {}

// The flag is set before the members go. The worker is destroyed ahead of the exchange that its
// jobs use, and jobs still in a transfer then end soon.
HttpTransport::~HttpTransport() {
    exchange.Abandon();
}

Task<Reply> HttpTransport::Send(Request request) {
    return worker.Run([this, request = std::move(request)] { return exchange.Perform(request); });
}

}  // namespace Tessal
