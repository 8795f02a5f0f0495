/// The formats of the engine-side core: MessagePack for logins and events, JSON for the rest.
#pragma once

#include "zelk/core/net/RequestInfo.h"
#include "zelk/core/wire/Resolvers.h"

namespace zelk {

// The model's static type picks the format, so a new kind of packed request needs its own overload
// here.
class ZelkRequestResolver : public IZelkRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const EventBatch& batch) const override { Pack(requestInfo, batch); }
    void Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const override { Pack(requestInfo, loginInfo); }
    // Leaves the content type as it was on the request.
    void Resolve(RequestInfo& requestInfo, const ISerializableObject& object) const override {
        requestInfo.SetBodyRaw(object.ToJson());
    }

private:
    // Body and content type are set together, so a packed body cannot go out labelled as something
    // else.
    static void Pack(RequestInfo& requestInfo, const auto& model) {
        requestInfo.SetBodyRaw(ToMessagePack(model));
        requestInfo.SetMessagePackContentType();
    }
};

// The getters return references to members, so a formatter must not be used after its resolver is
// gone.
class ZelkResponseResolver : public IZelkResponseResolver {
public:
    const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const override { return login; }
    const IResponseFormatter<MailBox>& GetMailBoxResponseFormatter() const override { return mailBox; }

private:
    MessagePackFormatter<LoginResponse> login;
    MailBoxItemFormatter mailBox;
};

} // namespace zelk
