#include "zelk/core/reports/ZelkApp.h"

#include "zelk/core/Utilities.h"
#include "zelk/core/ZelkCoreBase.h"

namespace zelk {

void ZelkApp::SetSDKVersion(const SDKVersion& sdkVersion, std::function<void()> onSuccess,
                            ErrorCallback errorCallback) {
    constexpr std::int64_t REFUSED = 200;
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (!core) return;

    auto onReply = [core, onSuccess = std::move(onSuccess), errorCallback](const std::optional<std::string>& reply) {
        std::string failure;
        try {
            if (reply == "1") return onSuccess ? onSuccess() : void();
        } catch (const std::exception& error) {
            core->LogException(error);
            failure = error.what();
        }
        if (errorCallback) errorCallback(REFUSED, failure);
    };
    core->SendRequest<std::string>(core->Post(SetSDKVersionUrl(), sdkVersion), onReply, errorCallback, false);
}

std::string ZelkApp::SetSDKVersionUrl() {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainZelk, "/api/app/setSDKVersion");
}

void ZelkTester::SendAppInfo(AppInfo appInfo) {
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (!core) return;
    appInfo.packageName = core->GetLoginInfo().pkName;
    appInfo.keyhash = Utilities::Utils::GetKeyhash();
    core->SendRequest<std::string>(core->Post(CheckAppInfoUrl(), appInfo), {}, {}, true);
}

std::string ZelkTester::CheckAppInfoUrl() {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainZelk, "/api/tester/check/appinfo");
}

} // namespace zelk
