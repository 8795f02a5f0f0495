/*
 * Sends a user's properties as one JSON POST: at once when the core is logged in and online,
 * otherwise from a routine that looks again on the next frame. Properties that must wait sit in
 * the shared WaitingProperties, together with the core whose routine will send them; that core
 * doubles as the mark that a routine is already running. Sending takes both out in one step, so
 * the next call that has to wait starts a routine of its own.
 */
#include "zelk/core/reports/ZelkUser.h"

#include "engine/AppLocal.h"
#include "platform/Log.h"
#include "zelk/core/ZelkCoreBase.h"

namespace zelk {
namespace {

// A preset's numeric value is its index here, so the order must match the enum's: 3 gives "email".
constexpr std::array PRESET_NAMES = {"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                                     "userType", "fcmToken", "scene",      "deviceName", "zelkid",     "receiveData"};

struct WaitingProperties {
    PropertyMap queueParams;
    engine::Handle<ZelkCoreBase> delayRequest; ///< The core whose routine will send them; empty when none waits.
};

bool CanSend(const ZelkCoreBase& core) {
    return core.IsLoggedIn() && core.IsOnline();
}

void Send(ZelkCoreBase& core, const PropertyMap& properties) {
    core.SendRequest<std::string>(ZelkUser::ToRequestInfo(properties), {}, {}, true);
}

engine::Routine SendWhenPossible(ZelkCoreBase& core) {
    while (!CanSend(core)) co_await engine::NextFrame();
    // The exchange leaves an empty state behind, which also clears the mark of a waiting routine.
    Send(core, std::exchange(engine::AppLocal<WaitingProperties>(), {}).queueParams);
}

std::string TextOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : ToJson(value);
}

} // namespace

void ZelkUser::SetUserProperties(PropertyMap properties) {
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (!core) return;
    if (CanSend(*core)) return Send(*core, properties);

    auto& waiting = engine::AppLocal<WaitingProperties>();
    // Replaces the whole set without merging: "lang" after a waiting "email" sends "lang" alone.
    waiting.queueParams = std::move(properties);
    // The running routine reads the state when it sends, so it picks up the new set.
    if (waiting.delayRequest) return;
    waiting.delayRequest = core;
    core->StartRoutine(SendWhenPossible(*core));
}

void ZelkUser::SetUserProperties(const std::vector<Property>& properties) {
    PropertyMap named;
    for (const auto& [preset, value] : properties) {
        // at() throws std::out_of_range for a preset beyond the table.
        named.emplace_back(PRESET_NAMES.at(static_cast<std::size_t>(preset)), value);
    }
    SetUserProperties(std::move(named));
}

RequestInfo ZelkUser::ToRequestInfo(const PropertyMap& properties) {
    PropertyMap accepted;
    for (const auto& [name, value] : properties) {
        if (name.empty())
            platform::LogError("Property name is null or empty!!");
        else if ((name == "name" || name == "avatar") && TextOf(value).find('|') != std::string::npos)
            platform::LogError("Invalid character in {}", TextOf(value));
        else
            accepted.emplace_back(name, value);
    }
    RequestInfo request(PropertyUrl(), "POST");
    request.SetBodyRaw(ToJson(std::move(accepted)));
    return request;
}

std::string ZelkUser::PropertyUrl() {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainZelk, "/api/user/set");
}

} // namespace zelk
