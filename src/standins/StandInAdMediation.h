/// The ad mediation's stand-in: every ad is the test ad.
#pragma once

#include "platform/AdMediation.h"

#include <map>

namespace standins {

class StandInAdMediation final : public platform::AdMediation {
public:
    std::string Version() const override { return "1.0.0"; }
    void Initialize(std::function<void()> onInitialized) override;
    void SetDoNotSell(bool) override {}
    void SetHandlers(platform::AdKind kind, platform::AdHandlers handlers) override;

    void Load(platform::AdKind kind, const std::string& adUnitId) override;
    /// Never while an ad is on the screen.
    bool IsReady(platform::AdKind kind, const std::string& adUnitId) const override;
    void Show(platform::AdKind kind, const std::string& adUnitId, const std::string& placement) override;

private:
    void Raise(platform::AdKind kind, std::function<void()> platform::AdHandlers::*event);

    std::map<platform::AdKind, platform::AdHandlers> handlersOf;
    std::map<platform::AdKind, std::string> loadedUnit;
    bool isShowing = false;
};

} // namespace standins
