/// The version report: this SDK's version and those of the others that the app integrates.
#pragma once

#include "zelk/core/model/ISerializableObject.h"

namespace zelk {

struct SDKVersion final : ISerializableObject {
    std::string ToJson() const override;
    bool operator==(const SDKVersion&) const = default;

    std::string zelkSdk;
    std::string adjustSdk;
    std::string ironSourceSdk;
    std::string maxSdk;
    std::string admobSdk;
    std::string firebaseSdk;
    std::string facebookSdk;
};

} // namespace zelk
