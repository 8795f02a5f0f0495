/*
 * Plays the whole life of an ad with a test screen: Load marks one unit of a kind as ready after
 * the latency, Show spends that mark and opens the screen, and the screen's signals reach the game
 * through the handlers of that kind. The settings decide whether an ad loads or displays. The
 * delayed callbacks hold `this`, so the object must outlive them.
 */
#include "standins/StandInAdMediation.h"

#include "engine/scene/SceneTree.h"
#include "standins/Answers.h"
#include "standins/TestAd.h"

namespace standins {
namespace {
const engine::NamedTemplate<TestAd> REWARDED_AD("standins/rewarded_ad");
const engine::NamedTemplate<TestAd> INTERSTITIAL_AD("standins/interstitial_ad");
} // namespace

using platform::AdHandlers;
using platform::AdKind;

void StandInAdMediation::Initialize(std::function<void()> onInitialized) {
    AnswerLater(std::move(onInitialized));
}

void StandInAdMediation::SetHandlers(AdKind kind, AdHandlers handlers) {
    handlersOf[kind] = std::move(handlers);
}

void StandInAdMediation::Load(AdKind kind, const std::string& adUnitId) {
    AnswerLater([=, this] {
        // Checked once the latency has passed, so a change of network or settings during the wait
        // counts.
        if (!IsOnline() || !Options().ads.fill) return Raise(kind, &AdHandlers::loadFailed);
        loadedUnit[kind] = adUnitId;
        Raise(kind, &AdHandlers::loaded);
    });
}

bool StandInAdMediation::IsReady(AdKind kind, const std::string& adUnitId) const {
    return !isShowing && loadedUnit.contains(kind) && loadedUnit.at(kind) == adUnitId;
}

void StandInAdMediation::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    const bool displays = IsReady(kind, adUnitId) && Options().ads.display;
    // A load is good for one Show, even one that fails; the next needs a new Load.
    loadedUnit.erase(kind);
    if (!displays) return AnswerLater([=, this] { Raise(kind, &AdHandlers::displayFailed); });

    const bool rewarded = kind == AdKind::Rewarded;
    const auto screen = (rewarded ? REWARDED_AD : INTERSTITIAL_AD).Get();
    TestAd& ad = Instantiate(*screen, engine::Scenes().PersistentRoot());
    isShowing = true;
    ad.Play(placement, Options().ads.seconds);
    ad.onClick.Connect([=, this] { Raise(kind, &AdHandlers::clicked); });
    ad.onClose.Connect([=, this](bool watchedThrough) {
        // Cleared first, so that a handler which asks IsReady for the next ad is not refused on
        // account of this one.
        isShowing = false;
        if (rewarded && watchedThrough) Raise(kind, &AdHandlers::rewardReceived);
        Raise(kind, &AdHandlers::hidden);
    });
    // In this very frame, so before the player can touch the ad.
    ad.AfterRealtime(0, [=, this] {
        Raise(kind, &AdHandlers::displayed);
        if (const auto paid = handlersOf[kind].revenuePaid)
            paid({"Test", adUnitId, rewarded ? "REWARDED" : "INTER", placement, Options().ads.revenue});
    });
}

void StandInAdMediation::Raise(AdKind kind, std::function<void()> AdHandlers::*event) {
    // The copy keeps the function alive if it calls SetHandlers while it runs; an empty handler is
    // skipped.
    if (const auto handler = handlersOf[kind].*event) handler();
}

} // namespace standins
