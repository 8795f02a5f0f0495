/// Web requests (http and https only) and network reachability.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout{0}; ///< For the whole request; 0 is no limit.
};

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer arrived; `error` then says why.
    std::string body;
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Main thread. Starts the request; `done` runs inside a later Poll.
    virtual void Send(HttpRequest request, Callback done) = 0;
    /// Main thread. Runs the callbacks of the requests that have ended.
    virtual void Poll() = 0;
    /// Main thread. Drops every request started by Send, without its callback.
    virtual void CancelAll() = 0;
    /// Any thread. Blocks until the request has ended.
    virtual HttpResponse Fetch(const HttpRequest& request) = 0;

    /// Any thread. Whether a Fetch is running or a Send has not had its callback yet.
    virtual bool IsBusy() const = 0;
    /// Any thread.
    virtual bool IsReachable() const = 0;
};

} // namespace platform
