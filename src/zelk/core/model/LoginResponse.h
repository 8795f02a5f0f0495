/// The sign-in service's answer.
#pragma once

#include "zelk/core/Constants.h"

#include <cstdint>
#include <string>

namespace zelk {

struct LoginResponse {
    std::string accessToken;
    std::int64_t utcTime = 0; ///< The server's clock, in ticks.
    std::string userId;
    int logBatchSize = Constants::LogBatchSize();
    int delayTimeSendScore = Constants::DelayTimeSendScore();
    int delaySendTimePlay = Constants::DelaySendTimePlay();
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
};

} // namespace zelk
