/// The ad mediation service. Main thread only; it never answers from inside the call that asked.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdKind { Rewarded, Interstitial };

struct AdImpression {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    std::string placement;
    double revenue = 0; ///< US dollars.
};

/// The events of one kind of ad. Any may be empty.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void()> loadFailed;
    std::function<void()> displayed;
    std::function<void()> displayFailed;
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> rewardReceived; ///< Before `hidden`.
    std::function<void(const AdImpression&)> revenuePaid;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual std::string Version() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// Replaces those that the kind had.
    virtual void SetHandlers(AdKind kind, AdHandlers handlers) = 0;

    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    /// Uses the loaded ad up. The ad covers the game and holds it still until it is hidden.
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) = 0;
};

} // namespace platform
