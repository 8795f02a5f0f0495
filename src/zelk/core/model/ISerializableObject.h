/// Marks a model that the request encoder can send as a JSON body.
#pragma once

#include <string>

namespace zelk {

class ISerializableObject {
public:
    virtual std::string ToJson() const = 0;
    bool operator==(const ISerializableObject&) const = default;

protected:
    ~ISerializableObject() = default;
};

} // namespace zelk
