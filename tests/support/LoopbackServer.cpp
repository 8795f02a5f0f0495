#include "support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {

struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Request request{
            in.method, in.path, in.target, {in.params.begin(), in.params.end()}, {in.headers.begin(), in.headers.end()},
            in.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        Response response = handler ? handler(request) : Response{};
        changed.wait_for(lock, response.delay, [&] { return stopping; });
        out.status = response.status;
        out.body = std::move(response.body);
        out.headers.insert(response.headers.begin(), response.headers.end());
    }

    std::vector<Request> RequestsFor(const std::string& path) const {
        std::vector<Request> found;
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const Request& request) { return path.empty() || request.path == path; });
        return found;
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::recursive_mutex mutex; ///< Guards what follows. Recursive, so that a handler may ask what has arrived.
    std::condition_variable_any changed;
    Handler handler;
    std::vector<Request> requests;
    bool stopping = false;
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
    state->handler = std::move(handler);
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    httplib::Server& server = state->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection kept alive would hold up the destructor for seconds.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The default options share the port, and tests that run side by side would get each other's requests.
    server.set_socket_options([](auto) {});
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on 127.0.0.1");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::SetHandler(Handler handler) {
    std::scoped_lock lock(state->mutex);
    state->handler = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    std::scoped_lock lock(state->mutex);
    return state->RequestsFor(path);
}

bool LoopbackServer::WaitFor(const std::string& path, std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, limit, [&] { return state->RequestsFor(path).size() >= count; });
}

} // namespace support
