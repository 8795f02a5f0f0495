/// Time and random-text helpers that the SDK offers to games.
#pragma once

#include "zelk/core/Ticks.h"

#include <string>
#include <string_view>

namespace zelk {

class Utils {
public:
    /// Despite the names, these two count seconds from 2000-01-01 00:00 UTC.
    static double ConvertToUnixTime(UtcTime date);
    static UtcTime ConvertFromUnixTime(double seconds);

    // The three fields of a clock that shows `seconds`.
    static int GetHours(float seconds) { return static_cast<int>(seconds) / 3600; }
    static int GetMinutes(float seconds) { return static_cast<int>(seconds) / 60 % 60; }
    static int GetSeconds(float seconds) { return static_cast<int>(seconds) % 60; }

    /// "1:15:00" from an hour up, "05:00" below.
    static std::string FormatTime(int minutes);
    static std::string FormatTimeSecond(int seconds);

    /// The key repeats along the input. Throws when it is empty.
    static std::u16string XOROperator(std::u16string input, std::u16string_view key);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view raw);
    /// From the secure random source. Throws unless `length` is positive.
    static std::string GenerateRandomString(int length);
};

} // namespace zelk
