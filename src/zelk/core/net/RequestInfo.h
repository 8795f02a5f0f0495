/// One call to a service. It is made on the main thread, and may then be handed to a sender thread.
#pragma once

#include "platform/Http.h"

#include <cstdint>

namespace zelk {

class MultiPartForm;

/// The codes of error reports that do not simply repeat the server's status.
namespace status {
inline constexpr std::int64_t UNAUTHORIZED = 401;
inline constexpr std::int64_t NOT_LOGGED_IN = 403;
inline constexpr std::int64_t HANDLER_FAILED = 500;
inline constexpr std::int64_t CONNECTION_ERROR = 502;
inline constexpr std::int64_t NO_NETWORK = 504;
inline constexpr std::int64_t MAINTENANCE = 600;
} // namespace status

/// The transport's own description of a request that failed.
std::string FailureText(const platform::HttpResponse& response);

using ErrorCallback = std::function<void(std::int64_t code, const std::string& message)>;

class RequestInfo {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// Only the background transport runs `callback`, with the body of a successful response.
    RequestInfo(std::string url, std::string method, TextCallback callback = {});

    const std::string& GetApiUrl() const { return uri; }
    const TextCallback& Callback() const { return callback; }
    const std::string& BodyRaw() const { return bodyRaw; }
    /// The body when it is JSON, else "".
    std::string_view GetDataString() const;

    void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
    void SetContentType(std::string_view type) { contentType = type; }
    void SetMessagePackContentType() { SetContentType("application/x-msgpack"); }
    /// Every transport replaces this with the core's setting.
    void SetTimeout(int seconds) { timeout = seconds; }

    platform::HttpRequest ToWebRequest(const std::string& token) const;
    platform::HttpRequest ToMultiPartRequest(const MultiPartForm& form, const std::string& token) const;
    /// For the background transport, which names no content type without a body.
    platform::HttpRequest ToHttpRequestMessage(const std::string& token) const;
    void AddHeaderDefault(platform::HttpRequest& request) const;

private:
    static constexpr std::string_view JSON = "application/json";

    platform::HttpRequest Authorized(const std::string& token) const;

    std::string uri;
    std::string method;
    TextCallback callback;
    std::string bodyRaw;
    std::string contentType{JSON};
    int timeout = 5;         ///< Seconds.
    std::string packageName; ///< Read here, since sender threads cannot ask the engine.
};

} // namespace zelk
