/*
 * Carries out web requests in two ways. Send queues a transfer on the multi handle, and Poll moves
 * it along and runs its callback on the polling thread; Fetch blocks its caller until the answer
 * is in. A request that fails before it starts is reported the same way as one that fails later,
 * so a sender hears of it from a Poll and not from within Send.
 */
#include "desktop/CurlHttp.h"

#include <curl/curl.h>

namespace desktop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

/// A line break in a header would let its text add headers of its own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

/// One request, from its start until its answer has been handed over.
class CurlHttp::Transfer {
public:
    // A failed check marks the transfer as ended instead of throwing, and Configure is then
    // skipped, so it never sees a null handle.
    Transfer(CurlHttp& http, const platform::HttpRequest& request) : http(http) {
        ++http.unfinished;
        if (!http.reachable) End(CURLE_COULDNT_CONNECT);
        if (!easy) End(CURLE_FAILED_INIT);
        for (const auto& [name, value] : request.headers) {
            if (HasLineBreak(name) || HasLineBreak(value)) End(CURLE_BAD_FUNCTION_ARGUMENT);
            // libcurl takes "Name:" as an order to drop that header; "Name;" sends it with an
            // empty value.
            headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        // Drops the Expect header that libcurl may add to larger bodies, which would hold the body
        // back until the server answers.
        headers = curl_slist_append(headers, "Expect:");
        if (!ended) Configure(request);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list,
        // which libcurl does not copy, is freed after it.
        if (inBackground) curl_multi_remove_handle(http.multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        --http.unfinished;
    }

    void Run() {
        if (!ended) End(curl_easy_perform(easy));
    }

    void Start() {
        if (ended) return;
        inBackground = curl_multi_add_handle(http.multi, easy) == CURLM_OK;
        if (!inBackground) End(CURLE_FAILED_INIT);
    }

    void End(CURLcode result) {
        ended = true;
        long status = 0;
        // A status such as 404 is still CURLE_OK here: it comes with its body and no error. A
        // failed transfer loses any partial body and has status 0.
        if (result == CURLE_OK)
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        else
            response = {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
        response.status = static_cast<int>(status);
    }

    Callback done;
    platform::HttpResponse response;
    bool ended = false;

private:
    void Configure(const platform::HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps libcurl from using signals for its timeouts, which does not go with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Lets Poll find the transfer from the handle in libcurl's message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method == "GET") return;
        // The size must be set before the body, which is copied at once; without it, the copy
        // would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response.body;
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR. A body of
        // exactly 67,108,864 bytes still passes.
        if (body.size() + count > MAX_RESPONSE_BYTES) return 0;
        body.append(bytes, count);
        return count;
    }

    CurlHttp& http;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    bool inBackground = false;
};

CurlHttp::CurlHttp() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init()))
        throw std::runtime_error("Cannot start libcurl");
}

CurlHttp::~CurlHttp() {
    // The transfers must go while the multi handle that they are attached to still exists.
    CancelAll();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlHttp::Send(platform::HttpRequest request, Callback done) {
    Transfer& transfer = *sent.emplace_back(std::make_unique<Transfer>(*this, request));
    transfer.done = std::move(done);
    transfer.Start();
}

void CurlHttp::Poll() {
    if (sent.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<Transfer*>(transfer)->End(message->data.result);
    }

    // A callback may send or cancel. Counting first leaves a retry that fails at once to the next Poll.
    for (auto due = std::ranges::count(sent, true, &Transfer::ended); due > 0; --due) {
        const auto next = std::ranges::find(sent, true, &Transfer::ended);
        if (next == sent.end()) break;
        // Taken out of the list before its callback runs, so a callback that calls CancelAll does
        // not destroy the transfer it was called from.
        const std::unique_ptr<Transfer> transfer = std::move(*next);
        sent.erase(next);
        if (transfer->done) transfer->done(transfer->response);
    }
}

void CurlHttp::CancelAll() {
    // Transfers dropped here never call back.
    std::exchange(sent, {}).clear();
}

platform::HttpResponse CurlHttp::Fetch(const platform::HttpRequest& request) {
    // Uses neither `sent` nor the multi handle, so it does not disturb the requests that Poll
    // drives.
    Transfer transfer(*this, request);
    transfer.Run();
    return std::move(transfer.response);
}

} // namespace desktop
