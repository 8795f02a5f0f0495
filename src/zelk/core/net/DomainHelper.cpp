#include "zelk/core/net/DomainHelper.h"

#include "engine/assets/Fields.h"

#include <stdexcept>

namespace zelk {
namespace {

struct HostTable {
    Hosts base;
    DomainHelper::ActiveHosts active;
};

HostTable& Table() {
    return engine::AppLocal<HostTable>();
}

constexpr std::pair<const char*, std::string Hosts::*> CONFIG_KEYS[] = {
    {"game", &Hosts::game},
    {"zelkProd", &Hosts::zelkProd},
    {"zelkDev", &Hosts::zelkDev},
    {"sso", &Hosts::sso},
    {"ads", &Hosts::ads},
    {"zelkAnalytic", &Hosts::analytic},
    {"zelkSessionTime", &Hosts::sessionTime},
};

} // namespace

void Hosts::Describe(engine::Fields& fields) {
    fields.Required(NAMED(config, sso, zelkProd, zelkDev, game, ads, analytic, sessionTime));
}

void DomainHelper::SetHosts(Hosts hosts) {
    Table().base = std::move(hosts);
    SetDomain(Environment::Production);
}

void DomainHelper::SetDomain(Environment environment) {
    auto& [base, active] = Table();
    if (environment == Environment::Production) {
        active = {base.zelkProd, base.sso, base.game, base.ads, base.analytic, base.sessionTime};
    } else if (environment == Environment::Development) {
        active = {base.zelkDev, base.zelkDev, base.zelkDev, base.zelkDev, base.zelkDev, base.zelkDev};
    }
}

void DomainHelper::SetDomain(const Domains& domains) {
    for (const auto& [key, host] : CONFIG_KEYS) {
        const auto found = domains.find(key);
        if (found == domains.end()) throw std::out_of_range(std::string("The config's domains lack ") + key);
        Table().base.*host = found->second;
    }
}

const DomainHelper::ActiveHosts& DomainHelper::Active() {
    return Table().active;
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
    std::string url;
    url.reserve(domain.size() + api.size());
    url.append(domain).append(api);
    return url;
}

std::string DomainHelper::GetConfigUrl() {
    return FormatUrl(Table().base.config, "/api/config");
}

std::string DomainHelper::GetLoginUrl(RequestContentType contentType) {
    const bool packed = contentType == RequestContentType::MessagePack;
    return FormatUrl(Active().domainSSO, packed ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl(RequestContentType contentType) {
    const bool packed = contentType == RequestContentType::MessagePack;
    return FormatUrl(Active().domainAnalytic,
                     packed ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

} // namespace zelk
