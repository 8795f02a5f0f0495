/// A real HTTP server on 127.0.0.1 that records what it receives, plain or behind TLS.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;   ///< Without the query.
        std::string target; ///< Path and query, as sent.
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;

        /// Empty when it was not sent.
        std::string Header(const std::string& name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Holds the answer back this long, or until the server is destroyed.
        std::chrono::milliseconds delay{0};
    };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Response(const Request&)>;

    enum class Scheme {
        Http,
        SelfSignedHttps, ///< With a certificate made for the server, which no one has signed.
    };

    /// Listens on a free port. Without a handler every request gets an empty 200.
    explicit LoopbackServer(Handler handler = {}, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT", with no slash at the end.
    std::string Url() const;
    void SetHandler(Handler handler);

    /// In order of arrival: all of them, or those for one path.
    std::vector<Request> Requests(const std::string& path = {}) const;
    /// Blocks until `count` requests for the path have arrived; false if the time runs out first.
    bool WaitFor(const std::string& path, std::size_t count = 1,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace support
