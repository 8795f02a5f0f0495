// What the core knows of the app's other SDKs, and the upload of the attribution id.
#include "zelk/core/ZelkCoreBase.h"

#include "zelk/core/reports/ZelkApp.h"
#include "zelk/core/reports/ZelkUser.h"

namespace zelk {
namespace {

constexpr int RETRY_ADJUST_NUM = 5;
constexpr float ADJUST_INVOKE_TIME = 30; ///< Game seconds between tries.

void UploadZelkId(const std::string& id) {
    ZelkUser::SetUserProperties(std::vector<Property>{{PropertyPreset::zelkid, id}});
}

} // namespace

// Like the setters below, this only records. The versions are uploaded by ProcessLoginInfo after a
// login, the details by SendAppInfo.
void ZelkCoreBase::SetAdjustInfo(AdjustInfo info) {
    // Copied before the next line moves the record away.
    sdkVersion.adjustSdk = info.sdkVersion;
    appInfo.adjustInfo = std::move(info);
}

void ZelkCoreBase::SetIronSourceInfo(IronSourceInfo info) {
    sdkVersion.ironSourceSdk = info.sdkVersion;
    appInfo.ironSourceInfo = std::move(info);
}

void ZelkCoreBase::SetMAXInfo(MAXInfo info) {
    sdkVersion.maxSdk = info.sdkVersion;
    appInfo.maxInfo = std::move(info);
}

void ZelkCoreBase::SetAdmobInfo(AdmobInfo info, std::string versionSdk) {
    sdkVersion.admobSdk = std::move(versionSdk);
    appInfo.admobInfo = std::move(info);
}

void ZelkCoreBase::SetFacebookInfo(FacebookInfo info, std::string versionSdk) {
    sdkVersion.facebookSdk = std::move(versionSdk);
    appInfo.facebookInfo = std::move(info);
}

void ZelkCoreBase::SetFirebaseInfo(std::string versionSdk) {
    sdkVersion.firebaseSdk = std::move(versionSdk);
}

void ZelkCoreBase::SendAppInfo() {
    if (isTest) ZelkTester::SendAppInfo(appInfo);
}

void ZelkCoreBase::SetFunctionGetAdjustId(std::function<std::string()> getter) {
    getAdjustIdFunc = std::move(getter);
    ScheduleGetAdjustId();
}

void ZelkCoreBase::SetFunctionGetAdjustId(std::function<void(TextCallback)> getter) {
    getAdjustIdFunc2 = std::move(getter);
    ScheduleGetAdjustId();
}

std::string ZelkCoreBase::GetAdjustId() const {
    std::string id;
    // A getter that throws leaves the id empty, which callers read as not known yet.
    if (getAdjustIdFunc) Guarded([&] { id = getAdjustIdFunc(); });
    return id;
}

void ZelkCoreBase::ScheduleGetAdjustId() {
    After(ADJUST_INVOKE_TIME, [this] { InvokeGetAdjustId(); });
}

void ZelkCoreBase::InvokeGetAdjustId() {
    // GetZelkId prefers an id that is already stored and otherwise asks the plain getter, so the
    // callback getter below is the last resort.
    if (const std::string id = GetZelkId(); !id.empty()) {
        if (IsLoggedIn()) UploadZelkId(id);
        return;
    }
    // With no callback getter to ask, an empty id can only be tried again later.
    if (!getAdjustIdFunc2) return RetryGetAdjustId();

    // The getter may answer long after this call, when the core could be gone; the handle lets the
    // answer be dropped where a bare pointer would dangle.
    const auto onId = [core = engine::Handle<ZelkCoreBase>(this)](const std::string& id) {
        if (!core) return;
        // Kept even without a login, so that the next try finds it through GetZelkId and need not
        // ask the getter again.
        core->zelkId = id;
        if (!id.empty() && core->IsLoggedIn())
            UploadZelkId(id);
        else
            core->RetryGetAdjustId();
    };
    Guarded([&] { getAdjustIdFunc2(onId); });
}

void ZelkCoreBase::RetryGetAdjustId() {
    // The first try and five more: if each one fails at once, they fall at about 30, 60, 90, 120,
    // 150 and 180 game seconds. The count is not reset, so both kinds of getter share it.
    if (++retryAdjustCount <= RETRY_ADJUST_NUM) ScheduleGetAdjustId();
}

} // namespace zelk
