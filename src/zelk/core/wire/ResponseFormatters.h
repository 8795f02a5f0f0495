/// The decoders of response bodies. Each throws on a body that it cannot read.
#pragma once

#include "zelk/core/wire/Json.h"
#include "zelk/core/wire/MessagePack.h"

namespace zelk {

// Tells two outcomes apart: nullopt for a body that holds no model, an exception for one that
// cannot be read.
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;
    virtual std::optional<T> Deserialize(std::string_view bytes) const = 0;
};

class StringFormatter : public IResponseFormatter<std::string> {
public:
    std::optional<std::string> Deserialize(std::string_view bytes) const override {
        // Bytes that are not UTF-8 give an empty string, not an error.
        return std::string(IsUtf8(bytes) ? bytes : "");
    }
};

/// For any model with a `FromJson(text, model)`.
template <class T>
class JsonFormatter : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::string_view bytes) const override {
        // Parsing an empty body would throw, and here it means that there is no model.
        if (bytes.empty()) return std::nullopt;
        T model;
        FromJson(bytes, model);
        // Members missing from the text keep the defaults the model was made with.
        return model;
    }
};

template <class T>
class MessagePackFormatter : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::string_view bytes) const override { return FromMessagePack<T>(bytes); }
};

class MailBoxItemFormatter : public IResponseFormatter<MailBox> {
public:
    std::optional<MailBox> Deserialize(std::string_view bytes) const override {
        // An empty body is an empty box and not nullopt, so the caller gets a list either way.
        return bytes.empty() ? MailBox{} : JsonHelper::ArrayFromJson(bytes);
    }
};

} // namespace zelk
