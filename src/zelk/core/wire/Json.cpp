/*
 * Writes models as JSON text and fills models from it, on top of the helpers in JsonDocument.h.
 * The readers parse the whole text first and then take the members one by one, so an absent or
 * null member leaves its field as it was, and a member of the wrong type throws after earlier
 * fields have been set. The writers build a document from the Record overloads, AdUnits and
 * PropertyWriter, and hand it to Dump. MaskSecrets and IsUtf8 work on text whose content is not
 * known beforehand, so neither throws for bad bytes.
 */
#include "zelk/core/wire/Json.h"

#include "zelk/core/model/AppInfo.h"
#include "zelk/core/model/SDKVersion.h"
#include "zelk/core/wire/JsonDocument.h"

#include <algorithm>

namespace zelk {
namespace {

// Takes the two names or a number. Other text falls through to ReadValue, which wants a whole
// number and throws.
Environment ReadEnvironment(const Json& value) {
    if (value == "Production") return Environment::Production;
    if (value == "Development") return Environment::Development;
    Environment environment{};
    ReadValue(value, environment);
    return environment;
}

Json AdUnits(const auto& units) {
    // Starting from array() makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const auto& unit : units) list.push_back({{"adUnitId", unit.adUnitId}, {"adFormat", unit.adFormat}});
    return list;
}

Json Record(const AdjustInfo& info) {
    return {{"appTokenKey", info.appTokenKey}, {"environment", info.environment}, {"sdkVersion", info.sdkVersion}};
}

Json Record(const IronSourceInfo& info) {
    return {{"appKey", info.appKey}, {"sdkVersion", info.sdkVersion}};
}

Json Record(const MAXInfo& info) {
    return {{"sdkKey", info.sdkKey}, {"sdkVersion", info.sdkVersion}, {"adUnits", AdUnits(info.adUnits)}};
}

Json Record(const AdmobInfo& info) {
    return {{"admobAppId", info.admobAppId}, {"adUnits", AdUnits(info.adUnits)}};
}

Json Record(const FacebookInfo& info) {
    return {{"appId", info.appId}, {"clientToken", info.clientToken}};
}

template <class T>
Json Record(const std::optional<T>& info) {
    // A service without info is written as null, so its member is still present in the object.
    return info ? Record(*info) : Json();
}

// Walks a property value by visiting itself: lists and maps call Write for what they hold, and
// that comes back here. The two container overloads are not templates, so they win over the scalar
// one for their types. A map of "a" to the list 1, "x" becomes {"a":[1,"x"]}.
struct PropertyWriter {
    Json Write(const PropertyValue& value) const { return std::visit(*this, value); }

    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const std::vector<PropertyValue>& values) const {
        Json list = Json::array();
        for (const auto& value : values) list.push_back(Write(value));
        return list;
    }
    Json operator()(const PropertyMap& values) const {
        Json object = Json::object();
        for (const auto& [name, value] : values) object[name] = Write(value);
        return object;
    }
};

bool NamesSecret(std::string name) {
    // tolower is undefined for a negative char, hence the unsigned parameter.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("key") != std::string::npos || name.find("token") != std::string::npos;
}

// A matching name hides its whole value, objects and lists included; other values are searched
// further down. In a list, items() gives the indexes as keys, and "0" or "1" match nothing.
void Mask(Json& value) {
    if (!value.is_structured()) return;
    for (const auto& member : value.items()) {
        if (NamesSecret(member.key()))
            member.value() = "***";
        else
            Mask(member.value());
    }
}

} // namespace

void FromJson(std::string_view text, ConfigResponse& config) {
    const Json object = Parse(text);
    // Read apart from the other members because the environment may also come as a name.
    if (const Json* environment = FindMember(object, "environment")) config.environment = ReadEnvironment(*environment);
    ReadMember(object, "data", config.data);
    ReadMember(object, "enableLogError", config.enableLogError);
    ReadMember(object, "eventTypes", config.eventTypes);
    ReadMember(object, "domains", config.domains);
}

void FromJson(std::string_view text, ErrorMessage& error) {
    // Names are compared with their case, so "message" would leave the field as it was.
    ReadMember(Parse(text), "Message", error.message);
}

// One element that is no object, or that has a member of the wrong type, throws and so loses the
// whole list. An empty array gives an empty box.
MailBox JsonHelper::ArrayFromJson(std::string_view text) {
    const Json list = Parse(text);
    if (!list.is_array()) throw std::runtime_error("a JSON array was expected");
    MailBox mails;
    for (const Json& object : list) {
        MailBoxItem& mail = mails.emplace_back();
        ReadMember(object, "id", mail.id);
        ReadMember(object, "title", mail.title);
        ReadMember(object, "body", mail.body);
        ReadMember(object, "type", mail.type);
        ReadMember(object, "reward", mail.reward);
        ReadMember(object, "link", mail.link);
        ReadMember(object, "createdAt", mail.createdAt);
        ReadMember(object, "read", mail.read);
        ReadMember(object, "used", mail.used);
        ReadMember(object, "metaData", mail.metaData);
    }
    return mails;
}

std::string SDKVersion::ToJson() const {
    return Dump({{"zelkSdk", zelkSdk},
                 {"adjustSdk", adjustSdk},
                 {"ironSourceSdk", ironSourceSdk},
                 {"maxSdk", maxSdk},
                 {"admobSdk", admobSdk},
                 {"firebaseSdk", firebaseSdk},
                 {"facebookSdk", facebookSdk}});
}

std::string AppInfo::ToJson() const {
    return Dump({{"adjustInfo", Record(adjustInfo)},
                 {"ironSourceInfo", Record(ironSourceInfo)},
                 {"maxInfo", Record(maxInfo)},
                 {"admobInfo", Record(admobInfo)},
                 {"facebookInfo", Record(facebookInfo)},
                 {"packageName", packageName},
                 {"keyhash", keyhash}});
}

std::string ToJson(const PropertyValue& value) {
    return Dump(PropertyWriter{}.Write(value));
}

// Writes the bytes twice, once with bad ones replaced and once with them left out. The results are
// equal just when nothing was bad: "a\xff" gives "a" plus a replacement character against a plain
// "a".
bool IsUtf8(std::string_view bytes) {
    const Json text = bytes;
    return Dump(text) == text.dump(-1, ' ', false, Json::error_handler_t::ignore);
}

std::string MaskSecrets(std::string_view json) {
    // The last argument turns exceptions off; text that is not JSON gives a discarded document and
    // is returned as it came.
    Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) return std::string(json);
    Mask(document);
    return Dump(document);
}

} // namespace zelk
