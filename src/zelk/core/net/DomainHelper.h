/// The services' hosts for each environment, and the URLs of the core's endpoints. Main thread only.
#pragma once

#include "zelk/core/model/ConfigResponse.h"

namespace engine {
class Fields;
}

namespace zelk {

/// Selects the endpoint paths of login and event batches. The bodies are the request encoder's business.
enum class RequestContentType { Json, MessagePack };

/// A deployment: absolute base URLs without a slash at the end.
struct Hosts {
    void Describe(engine::Fields& fields);

    std::string config;
    std::string sso;
    std::string zelkProd;
    std::string zelkDev; ///< Serves everything but the config in the development environment.
    std::string game;
    std::string ads;
    std::string analytic;
    std::string sessionTime;
};

class DomainHelper {
public:
    struct ActiveHosts {
        std::string domainZelk;
        std::string domainSSO;
        std::string domainGame;
        std::string domainAds;
        std::string domainAnalytic;
        std::string domainSessionTime;
    };

    /// Installs a deployment, with its production hosts active.
    static void SetHosts(Hosts hosts);
    /// Selects the active hosts.
    static void SetDomain(Environment environment);
    /// Replaces the base hosts; the active ones follow when the environment is next set. Throws at the first missing
    /// key, with the keys before it applied.
    static void SetDomain(const Domains& domains);

    static const ActiveHosts& Active();
    static std::string FormatUrl(std::string_view domain, std::string_view api);
    static std::string GetConfigUrl();
    static std::string GetLoginUrl(RequestContentType contentType);
    static std::string GetLogEventUrl(RequestContentType contentType);
};

} // namespace zelk
