/// The core as games use it: it outlives every scene, and speaks MessagePack.
#pragma once

#include "zelk/ZelkResolvers.h"
#include "zelk/core/ZelkCoreBase.h"

namespace zelk {

class ZelkCore final : public ZelkCoreBase {
public:
    /// Start-up hook, before the first scene: lets data files name the SDK's components.
    static void Initialize();
    /// Without a core this logs an error and makes a decoy, which never logs in and yields to the first real core.
    static ZelkCore& Instance();

    void Boot() override;

    using ZelkCoreBase::GetLoginInfo;
    bool IsDecoy() const { return isDecoy; }

private:
    LoginInfo GetLoginInfo(std::string_view appId) const override { return LoginInfo(appId, LoginInfo::ANDROID); }
    const IZelkRequestResolver& GetRequestResolver() const override { return requestResolver; }
    const IZelkResponseResolver& GetResponseResolver() const override { return responseResolver; }

    ZelkRequestResolver requestResolver;
    ZelkResponseResolver responseResolver;
    bool isDecoy = false;
};

} // namespace zelk
