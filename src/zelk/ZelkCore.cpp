/*
 * Keeps one core in charge through an app-wide handle. Boot fills the handle and moves the core
 * under the persistent root; Instance reads it and fills an empty one with a decoy.
 */
#include "zelk/ZelkCore.h"

#include "engine/Types.h"
#include "engine/scene/SceneTree.h"
#include "zelk/NotificationManager.h"
#include "zelk/ads/AdInhouseController.h"
#include "zelk/ads/ZelkAdsIcon.h"

namespace zelk {
namespace {

engine::Handle<ZelkCore>& InCharge() {
    return engine::AppLocal<engine::Handle<ZelkCore>>();
}

} // namespace

void ZelkCore::Initialize() {
    engine::Types()
        .Add<ZelkCore, NotificationManager, AdInhouseController, ZelkAdsIcon, ZelkInterstitialAds, ZelkVideoAds,
             RadialImage>();
}

ZelkCore& ZelkCore::Instance() {
    if (!InCharge()) {
        engine::LogError("Zelk is NOT set up!!! Please drag ZelkObject to the scene and fill in appId");
        // The return below relies on Boot having run inside AddComponent, since Boot is what fills
        // the handle.
        engine::Scenes().PersistentRoot().AddChild("Zelk Decoy").AddComponent<ZelkCore>().isDecoy = true;
    }
    return *InCharge();
}

void ZelkCore::Boot() {
    // A second real core removes its own node and leaves the first in place. A decoy is removed
    // instead, and this core takes over the handle.
    if (InCharge() && !InCharge()->isDecoy) return GetNode().Destroy();
    if (InCharge()) InCharge()->GetNode().Destroy();
    InCharge() = this;
    engine::Node& persistent = engine::Scenes().PersistentRoot();
    if (GetNode().Parent() != &persistent) GetNode().SetParent(persistent);
    SetRequestContentType(RequestContentType::MessagePack);
    ZelkCoreBase::Boot();
}

} // namespace zelk
