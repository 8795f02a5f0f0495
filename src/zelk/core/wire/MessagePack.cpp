/*
 * Converts models to and from MessagePack, where a field is known by its position in an array. A
 * Layout ties a model's fields in that order, and Write and Read walk the tie, choosing at compile
 * time between a nested record, a list, an enum and a plain value. Pack and FromMessagePack wrap
 * them for whole documents. Reordering a Layout changes the format in both directions; a field
 * added at its end still lets Read take the shorter arrays written before.
 */
#include "zelk/core/wire/MessagePack.h"

#include "zelk/core/Ticks.h"

#include <msgpack.hpp>

#include <algorithm>
#include <tuple>

namespace zelk {
namespace {

// Caps the elements of one array or map, however long the body is.
constexpr std::size_t MAX_ELEMENTS = 65536;
constexpr std::size_t MAX_DEPTH = 16;

// Matches T with or without const, so one Layout serves Write, which has a const model, and Read,
// which changes it.
template <class M, class T>
concept Model = std::same_as<std::remove_const_t<M>, T>;

// Each layout is written once, and serves both directions.
auto Layout(Model<Parameter> auto& m) {
    return std::tie(m.name, m.value);
}
auto Layout(Model<EventItem> auto& m) {
    return std::tie(m.eventName, m.parameters);
}
auto Layout(Model<MailBoxItem> auto& m) {
    // The JSON reader also fills read, used and metaData; this format does not carry them.
    return std::tie(m.id, m.title, m.body, m.type, m.reward, m.link, m.createdAt);
}
auto Layout(Model<LoginResponse> auto& m) {
    return std::tie(m.accessToken, m.utcTime, m.userId, m.logBatchSize, m.delayTimeSendScore, m.delaySendTimePlay,
                    m.isTest, m.isNew, m.allowTracking);
}
// Thirteen fields go out. The reader's overload ties the first five in the same order, so the
// other eight count as extra elements and are skipped.
auto Layout(const LoginInfo& m) {
    return std::tie(m.appId, m.deviceId, m.version, m.os, m.pkName, m.sdkVersion, m.deviceName, m.deviceModel,
                    m.deviceType, m.operatingSystemFamily, m.processorType, m.processorCount, m.systemMemorySize);
}
/// A reader collects the other fields on its own device.
auto Layout(LoginInfo& m) {
    return std::tie(m.appId, m.deviceId, m.version, m.os, m.pkName);
}

// True for a type that has a Layout. The overloads must stand above this: they are in an unnamed
// namespace, which argument-dependent lookup does not search.
template <class T>
concept Record = requires(T& model) {
    Layout(model);
};

// Compares with std::vector itself, since std::string has a value_type too and must be packed as
// text.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// The starting value that Read then fills in place; Parameter and LoginInfo are built from empty
// text.
template <class T>
T Blank() {
    if constexpr (std::same_as<T, Parameter>)
        return {"", ""};
    else if constexpr (std::same_as<T, LoginInfo>)
        return LoginInfo("");
    else
        return {};
}

template <class T>
void Write(msgpack::packer<msgpack::sbuffer>& out, const T& value) {
    if constexpr (Record<T>) {
        std::apply(
            [&](const auto&... fields) {
                // The count must come first, and the comma fold then writes the fields from left
                // to right. A Parameter of "level" and "3" becomes ["level", "3"].
                out.pack_array(sizeof...(fields));
                (Write(out, fields), ...);
            },
            Layout(value));
    } else if constexpr (std::same_as<T, ParameterList>) {
        Write(out, value.Unpack());
    } else if constexpr (List<T>) {
        out.pack_array(static_cast<std::uint32_t>(value.size()));
        for (const auto& element : value) Write(out, element);
    } else if constexpr (std::is_enum_v<T>) {
        out.pack(static_cast<int>(value));
    } else {
        out.pack(value);
    }
}

// A view into the unpacked document, which must outlive it.
std::span<const msgpack::object> Elements(const msgpack::object& in) {
    if (in.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return {in.via.array.ptr, in.via.array.size};
}

template <class T>
void Read(const msgpack::object& in, T& value) {
    // Nil leaves text, lists and records at their defaults. A number, bool or enum goes on to the
    // conversion, which throws on nil.
    if (in.is_nil() && !std::is_scalar_v<T>) return;
    if constexpr (Record<T>) {
        const auto elements = Elements(in);
        std::size_t index = 0;
        // Stops at the shorter side: two elements fill a LoginInfo's appId and deviceId and leave
        // the rest.
        std::apply(
            [&](auto&... fields) { ((index < elements.size() ? Read(elements[index++], fields) : void()), ...); },
            Layout(value));
    } else if constexpr (std::same_as<T, ParameterList>) {
        std::vector<Parameter> parameters;
        Read(in, parameters);
        for (const Parameter& parameter : parameters) value.Add(parameter);
    } else if constexpr (List<T>) {
        for (const auto& element : Elements(in)) Read(element, value.emplace_back(Blank<typename T::value_type>()));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(in.as<int>());
    } else {
        in.convert(value);
    }
}

template <class T>
std::string Pack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::packer out(buffer);
    Write(out, value);
    return {buffer.data(), buffer.size()};
}

} // namespace

std::string ToMessagePack(const EventBatch& batch) {
    return Pack(batch);
}
std::string ToMessagePack(const LoginInfo& info) {
    return Pack(info);
}
std::string ToMessagePack(const LoginResponse& response) {
    return Pack(response);
}
std::string ToMessagePack(const MailBox& mails) {
    return Pack(mails);
}

template <class T>
std::optional<T> FromMessagePack(std::string_view bytes) {
    // The library allocates what a header declares before it has seen the elements, so no length is believed that
    // the bytes could not fill.
    const std::size_t size = bytes.size();
    // An element takes at least one byte, so a 10-byte body that declares a million elements is
    // refused at a limit of 10.
    const std::size_t elements = std::min(size, MAX_ELEMENTS);
    const auto document = msgpack::unpack(bytes.data(), size, nullptr, nullptr,
                                          msgpack::unpack_limit(elements, elements, size, size, size, MAX_DEPTH));
    if (document->is_nil()) return std::nullopt;
    T value = Blank<T>();
    Read(document.get(), value);
    // Keeps a time outside the range of ticks from reaching code that turns it into a date.
    if constexpr (std::same_as<T, LoginResponse>) {
        if (value.utcTime < 0 || value.utcTime > MAX_TICKS) throw std::out_of_range("utcTime is not a date");
    }
    return value;
}

// The header declares the template without its body, so a further type needs its own line here to
// link.
template std::optional<EventBatch> FromMessagePack(std::string_view);
template std::optional<LoginInfo> FromMessagePack(std::string_view);
template std::optional<LoginResponse> FromMessagePack(std::string_view);
template std::optional<MailBox> FromMessagePack(std::string_view);

} // namespace zelk
