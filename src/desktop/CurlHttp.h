/// Web requests through libcurl: http and https only, certificates checked, answers of bounded size.
#pragma once

#include "platform/Http.h"

#include <atomic>
#include <memory>

namespace desktop {

class CurlHttp final : public platform::Http {
public:
    /// A longer answer fails its request.
    static constexpr std::size_t MAX_RESPONSE_BYTES = 64 << 20;

    CurlHttp();
    ~CurlHttp() override;

    void Send(platform::HttpRequest request, Callback done) override;
    void Poll() override;
    void CancelAll() override;
    platform::HttpResponse Fetch(const platform::HttpRequest& request) override;
    bool IsBusy() const override { return unfinished > 0; }
    bool IsReachable() const override { return reachable; }

    /// Any thread. While false, new requests fail as connection errors. It starts true whatever the machine's
    /// network, since the services may be on this machine.
    void SetReachable(bool value) { reachable = value; }

private:
    class Transfer;

    void* multi; ///< libcurl's CURLM.
    std::vector<std::unique_ptr<Transfer>> sent;
    std::atomic<int> unfinished = 0; ///< Transfers alive, on any thread.
    std::atomic<bool> reachable = true;
};

} // namespace desktop
