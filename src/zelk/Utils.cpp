/*
 * Stateless helpers: conversions between UTC and seconds since 2000, clock texts, an XOR over
 * UTF-16 units, and hashes and random text that draw on the platform's device.
 */
#include "zelk/Utils.h"

#include "engine/AppLocal.h"
#include "platform/Device.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace zelk {
namespace {

constexpr UtcTime YEAR_2000 = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};

// The sign is written separately because the width counts it: -5 gives "-05" here, where {:02}
// alone would give "-5".
std::string TwoDigits(std::int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

// 3725 seconds give 62 % 60 = 2 minutes, 5 seconds and 1 hour, so "1:02:05". The hour is left out
// when it is 0.
std::string FormatClock(std::int64_t seconds) {
    const std::string belowHour = TwoDigits(seconds / 60 % 60) + ':' + TwoDigits(seconds % 60);
    return seconds / 3600 == 0 ? belowHour : fmt::format("{}:{}", seconds / 3600, belowHour);
}

} // namespace

double Utils::ConvertToUnixTime(UtcTime date) {
    return std::chrono::duration<double>(date - YEAR_2000).count();
}

UtcTime Utils::ConvertFromUnixTime(double seconds) {
    return YEAR_2000 + std::chrono::round<TickDuration>(std::chrono::duration<double>(seconds));
}

std::string Utils::FormatTime(int minutes) {
    // Widened before the multiplication, because more than 35,791,394 minutes would overflow an
    // int as seconds.
    return FormatClock(std::int64_t{minutes} * 60);
}

std::string Utils::FormatTimeSecond(int seconds) {
    return FormatClock(seconds);
}

std::u16string Utils::XOROperator(std::u16string input, std::u16string_view key) {
    if (key.empty()) throw std::invalid_argument("Expected key to have positive length");
    // XOR undoes itself, so a second pass with the same key restores the input.
    for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= key[i % key.size()];
    return input;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view raw) {
    return engine::Platform().device->Sha256(raw);
}

std::string Utils::GenerateRandomString(int length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string text;
    while (std::ssize(text) < length) {
        std::array<std::uint8_t, 16> bytes;
        engine::Platform().device->FillSecureRandom(bytes);
        for (const std::uint8_t byte : bytes) {
            // Only bytes 0 to 63 pick one of the 64 characters, which keeps them equally likely.
            // About a quarter of the bytes pass, some 4 in each round of 16.
            if (byte < ALPHABET.size()) text += ALPHABET[byte];
        }
    }
    // The last round may add more than was asked for.
    text.resize(length);
    return text;
}

} // namespace zelk
