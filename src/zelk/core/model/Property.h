/// User properties: what the services remember about an install.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zelk {

/// Spelled as on the wire.
enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    zelkid,
    receiveData,
};

struct PropertyValue;

/// Values by name, in the order they are sent. A name given twice keeps its first place and its last value.
using PropertyMap = std::vector<std::pair<std::string, PropertyValue>>;

/// Anything that JSON can hold.
struct PropertyValue
    : std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::vector<PropertyValue>, PropertyMap> {
    using variant::variant;
};

struct Property {
    PropertyPreset name;
    PropertyValue value;
};

} // namespace zelk
