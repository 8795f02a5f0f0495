/// How the core picks a format for each model. The subclass of the core supplies both interfaces.
#pragma once

#include "zelk/core/model/ISerializableObject.h"
#include "zelk/core/wire/ResponseFormatters.h"

namespace zelk {

class RequestInfo;

/// Fills in a request's body and content type. Sender threads call it too.
class IZelkRequestResolver {
public:
    virtual ~IZelkRequestResolver() = default;
    virtual void Resolve(RequestInfo& requestInfo, const EventBatch& batch) const = 0;
    virtual void Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const = 0;
    virtual void Resolve(RequestInfo& requestInfo, const ISerializableObject& object) const = 0;
};

class IZelkResponseResolver {
public:
    virtual ~IZelkResponseResolver() = default;
    virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const IResponseFormatter<MailBox>& GetMailBoxResponseFormatter() const = 0;
};

/// Finds the decoder for a type.
class ResponseResolver {
public:
    explicit ResponseResolver(const IZelkResponseResolver& resolver) : resolver(resolver) {}

    template <class T>
    decltype(auto) GetFormatter() const {
        if constexpr (std::same_as<T, std::string>)
            return StringFormatter{};
        else if constexpr (std::same_as<T, LoginResponse>)
            return resolver.GetLoginResponseFormatter();
        else if constexpr (std::same_as<T, MailBox>)
            return resolver.GetMailBoxResponseFormatter();
        else
            return JsonFormatter<T>{};
    }

private:
    const IZelkResponseResolver& resolver;
};

} // namespace zelk
