/// The models' MessagePack layouts: arrays in field order, without names.
#pragma once

#include "zelk/core/model/EventItem.h"
#include "zelk/core/model/LoginInfo.h"
#include "zelk/core/model/LoginResponse.h"
#include "zelk/core/model/MailBoxItem.h"

#include <optional>

namespace zelk {

std::string ToMessagePack(const EventBatch& batch);
std::string ToMessagePack(const LoginInfo& info);
std::string ToMessagePack(const LoginResponse& response);
std::string ToMessagePack(const MailBox& mails);

/// Reads one of the types above; nil gives nothing. Fields past the end of a short array keep their defaults, and
/// extra elements are skipped. Throws when the bytes are cut short or hold another type.
template <class T>
std::optional<T> FromMessagePack(std::string_view bytes);

} // namespace zelk
