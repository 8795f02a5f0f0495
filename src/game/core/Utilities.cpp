/*
 * Turns amounts, durations and terms into the text the player sees, computes scroll positions, and
 * passes clipboard, store, network, hashing and randomness requests on to the platform. The
 * functions are free-standing and keep no state of their own, so they can be called in any order.
 * ShowQuantity builds on ConvertNumber, and both focus functions share one position calculation,
 * so a change to either helper shows up in its callers too.
 */
#include "game/core/Utilities.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace game {

void LocalizedTextInfor::Describe(Fields& fields) {
    fields.Required(NAMED(localizedString));
    // The parameters are optional: without them the list stays empty, which SetLocalizedText takes
    // as leave the text's own parameters alone.
    if (const Data* values = fields.Take("localizedParameterValues"))
        for (const Data& value : values->Entries()) localizedParameterValues.emplace_back(value.key, value.Text());
}

namespace Utilities {

std::string ConvertNumber(double value) {
    constexpr std::string_view SUFFIXES = "KMBTabcdefghijklmnopqrstuvwxyz";
    // The negated test also sends NaN down the plain branch, along with negative numbers and
    // everything below 10,000.
    if (!(value >= 10'000)) return fmt::format("{:.15g}", value);
    std::size_t suffix = 0;
    double unit = 1000;
    // Stepping up at 999.5 rather than 1000 keeps four-digit results away: 999,500 becomes 1M, not
    // 1000K. The loop stops at the last suffix, after which the number itself grows.
    for (; value / unit >= 999.5 && suffix + 1 < SUFFIXES.size(); ++suffix) unit *= 1000;
    // Dividing by a tenth of the unit, rounding, then dividing by 10 keeps one decimal: 15,340
    // gives 153.4, then 153, then 15.3K.
    return fmt::format("{:.15g}{}", std::round(value / (unit / 10)) / 10, SUFFIXES[suffix]);
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::string FormatTimeSecond(std::int64_t seconds, const Term& day, const Term& hour, const Term& minute,
                             const Term& second) {
    // Below a minute the seconds are printed even when they are 0, so the text is never empty.
    if (seconds < 60) return std::to_string(seconds) + second.Translate();
    const auto part = [](std::int64_t count, const Term& unit) {
        return count > 0 ? std::to_string(count) + unit.Translate() : "";
    };
    const std::int64_t days = seconds / 86'400, rest = seconds % 86'400;
    // Parts that are 0 are left out, and seconds are dropped once there is a full day: 90,061
    // seconds give one day, one hour and one minute, without the last second.
    return part(days, day) + part(rest / 3600, hour) + part(rest % 3600 / 60, minute) +
           part(days > 0 ? 0 : rest % 60, second);
}

std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t product;
    // Only the signs matter after an overflow: equal signs stop at the maximum, different ones at
    // the minimum. A zero factor cannot overflow, so it never gets here.
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
    return product;
}

std::int64_t ConvertToUnixTime(DateTime time) {
    // Counts from local midnight on 1 January 2020, not from 1970, so the result must not be mixed
    // with ordinary Unix timestamps.
    return SecondsBetween(std::chrono::local_days(std::chrono::year(2020) / 1 / 1), time);
}

// Hours are not wrapped at 24, while the minutes and seconds below are remainders: 7325 seconds
// give 2, 2 and 5.
int GetHours(float seconds) {
    return int(seconds / 3600);
}

int GetMinutes(float seconds) {
    return int(seconds / 60) % 60;
}

int GetSeconds(float seconds) {
    return int(seconds) % 60;
}

std::string FormatTime(int minutes) {
    // The sign goes ahead of two digits, as in -07; a width of 2 would count the sign as one of them.
    const auto twoDigits = [](int n) { return fmt::format("{}{:02}", n < 0 ? "-" : "", std::abs(n)); };
    return minutes / 60 == 0 ? twoDigits(minutes) + ":00"
                             : fmt::format("{}:{}:00", minutes / 60, twoDigits(minutes % 60));
}

std::string GetLocalizedString(const Term& term) {
    return term.Translate();
}

std::string GetLocalizedString(const LocalizedTextInfor& infor) {
    return infor.localizedString.Translate(infor.localizedParameterValues);
}

void SetLocalizedText(Text& text, const Term& term) {
    text.SetTerm(term);
}

void SetLocalizedText(Text& text, const LocalizedTextInfor& infor) {
    if (infor.localizedParameterValues.empty())
        text.SetTerm(infor.localizedString);
    else
        text.SetTerm(infor.localizedString, infor.localizedParameterValues);
}

void SetLocalizedParameterValue(Text& text, const std::string& name, std::string value) {
    text.SetParameter(name, std::move(value));
}

void ShowQuantity(Text& text, std::int64_t quantity) {
    std::string shown = ConvertNumber(double(quantity));
    text.HasTerm() ? text.SetParameter("x", std::move(shown)) : text.SetText(std::move(shown));
}

Vec2 CalculateFocusedScrollPosition(ScrollView& view, const Node& target, Vec2 offset) {
    // The target's position is read right below, so pending layout has to be applied first or the
    // result would rest on old places.
    ForceLayout();
    // The target is brought into the view's local space and the content moves by the opposite
    // amount: with content at 50, a target at -200 and no offset, the content goes to 250 and the
    // target lands on 0.
    const Vec2 at = view.Content().at - (view.GetNode().WorldTransform().Inverse() * target.Position() + offset);
    return {view.horizontal ? at.x : 0, view.vertical ? at.y : 0};
}

void FocusOnItemInScrollRect(ScrollView& view, const Node& target, Vec2 offset) {
    view.ScrollTo(CalculateFocusedScrollPosition(view, target, offset));
}

void TweenFocusOnItemInScrollRect(ScrollView& view, const Node& target, Vec2 offset, float seconds) {
    // The destination is worked out once, before the tween starts, so a target that moves
    // meanwhile is not followed.
    tween::MoveLocal(view.Content(), CalculateFocusedScrollPosition(view, target, offset), seconds);
}

void CopyToClipboard(std::string_view text) {
    Platform().device->CopyToClipboard(text);
}

void OpenStorePage(const std::string& appId) {
    Platform().device->OpenLink("market://details?id=" + appId);
}

bool IsOnline() {
    return Platform().http->IsReachable();
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce;
    while (std::ssize(nonce) < length) {
        std::array<std::uint8_t, 16> bytes;
        Platform().device->FillSecureRandom(bytes);
        // Bytes beyond the table are dropped instead of wrapped, which keeps every character
        // equally likely whatever the table's size. With 64 characters about a quarter of the
        // bytes pass, so 16 bytes yield roughly four characters and the outer loop draws again.
        for (const std::uint8_t byte : bytes)
            if (byte < CHARACTERS.size() && std::ssize(nonce) < length) nonce += CHARACTERS[byte];
    }
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Platform().device->Sha256(rawNonce);
}

} // namespace Utilities
} // namespace game
