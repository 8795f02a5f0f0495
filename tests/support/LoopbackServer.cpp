/*
 * Answers HTTP requests on a thread of its own and keeps a copy of each request that reaches
 * State::Serve for the test to look at. Serve records the request, wakes those who wait, asks the
 * handler for a response and holds it back for its delay. One mutex guards the handler, the record
 * and the stop flag, and one condition serves both WaitFor and the delays. The constructor returns
 * once the server is running; the destructor cuts delays short and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {
namespace {

struct OpenSslDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
};

template <class T>
using OpenSslPtr = std::unique_ptr<T, OpenSslDeleter>;

/// A server for 127.0.0.1 with a new key, and a certificate that it signs itself.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const OpenSslPtr<EVP_PKEY> key(EVP_EC_gen("P-256"));
    const OpenSslPtr<X509> certificate(X509_new());
    if (!key || !certificate) throw std::runtime_error("Cannot make a key and certificate");
    // Versions count from zero, so 2 means X.509 v3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from an hour ago until a day from now, in seconds, so a small step of the clock does
    // not make it invalid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    // Points into the certificate, which keeps ownership, so it must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject is what makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's size, or 0 on failure.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("Cannot sign the certificate");
    // The server takes references of its own.
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("Cannot serve TLS");
    return server;
}

} // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out) {
        // The maps hold one value for a name, so a repeated parameter or header is cut to one.
        const Request request{
            in.method, in.path, in.target, {in.params.begin(), in.params.end()}, {in.headers.begin(), in.headers.end()},
            in.body};
        std::unique_lock lock(mutex);
        // Recorded before the handler runs, so a handler that asks for the requests finds the
        // present one among them.
        requests.push_back(request);
        changed.notify_all();
        Response response = handler ? handler(request) : Response{};
        // Waiting gives up the mutex, so other requests are served during a delay. With a delay of
        // 0 it returns at once.
        changed.wait_for(lock, response.delay, [&] { return stopping; });
        out.status = response.status;
        out.body = std::move(response.body);
        out.headers.insert(response.headers.begin(), response.headers.end());
    }

    // Takes no lock, so the caller must hold the mutex. An empty path matches all requests.
    std::vector<Request> RequestsFor(const std::string& path) const {
        std::vector<Request> found;
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const Request& request) { return path.empty() || request.path == path; });
        return found;
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;

    std::recursive_mutex mutex; ///< Guards what follows. Recursive, so that a handler may ask what has arrived.
    // The _any kind, because std::condition_variable does not work with a recursive mutex.
    std::condition_variable_any changed;
    Handler handler;
    std::vector<Request> requests;
    bool stopping = false;
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
    // Names are compared with their case, so "accept" does not find "Accept".
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : state(std::make_unique<State>()) {
    state->handler = std::move(handler);
    state->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer();
    state->scheme = scheme == Scheme::Http ? "http" : "https";
    // Holds a plain pointer to the state, which stays valid because the destructor joins the
    // listener before the state goes.
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    httplib::Server& server = *state->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection kept alive would hold up the destructor for seconds.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The default options share the port, and tests that run side by side would get each other's requests.
    server.set_socket_options([](auto) {});
    // Binding here, before the thread starts, makes the port known to Url and lets a failure reach
    // the caller.
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on 127.0.0.1");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a delay about to sleep cannot miss the notice and hold up
        // the join for its full length.
        std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::Url() const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port);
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
    // Counts from the start of the server, not from this call: requests already there satisfy it
    // at once, and waiting for a second one takes a `count` of 2.
    return state->changed.wait_for(lock, limit, [&] { return state->RequestsFor(path).size() >= count; });
}

} // namespace support
