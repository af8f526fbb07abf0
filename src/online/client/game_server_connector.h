#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "online/records/protocol.h"
#include "online/records/sdk_replies.h"

namespace drav {
struct HttpResponse;
}

namespace drav::Velmora {

class UserData;

using RequestCallback = Callback<bool>;
/// Takes the reply's text. It throws `JsonError`, before changing anything, when the text does not fit its record.
using ResponseMethod = Callback<const std::string&>;

/// The client of the game server: JSON over HTTP with a bearer token.
///
/// A good reply runs the handlers of its protocol (unless it answers a PUT) and then the callback with true. Any other
/// raises `OnResponseErrorDelegate` and then runs the callback with false. A request that needs a token and has none
/// is logged and dropped, and reports nothing.
class GameServerConnector : public ServiceSingleton<GameServerConnector> {
public:
    /// The record is null when the failure came without one.
    Event<const ResponseError*> OnResponseErrorDelegate;

    void OnAwake() override;

    /// `data` holds the query's names and values in turn. An address with a query never ends in the user id.
    void Get(const std::string& protocol, RequestCallback callback, bool useToken, bool useUID,
             const std::vector<std::string>& data = {});
    void Post(const std::string& protocol, std::string paramsJson, bool useToken, RequestCallback callback);
    void Put(const std::string& protocol, std::string paramsJson, bool useToken, RequestCallback callback,
             bool useUID = false);
    void Delete(const std::string& protocol, std::string paramsJson, bool useToken, RequestCallback callback);

    void AddResponseCallBack(const std::string& key, ResponseMethod responseMethod);

    /// Whether the last request that failed had an answer, a refusal or a reply that could not be read, rather than
    /// none at all.
    bool WasLastFailureAnswered() const { return _isLastFailureAnswered; }
    const std::string& GetToken() const { return _token; }
    int GetUID() const { return _uid; }

    void ReqCheckVersion(RequestCallback callback);
    /// Authenticates the identity provider's player. The reply fills `record`.
    void ReqAuth(UserData* record, RequestCallback callback);
    void ReqAuth(UserData* record, RequestCallback callback, const std::string& beforeDeviceId,
                 const std::string& afterDeviceId);
    void ReqUserInfo(RequestCallback callback);
    void ReqNotice(RequestCallback callback, const std::string& country);
    void ReqAdTracking(const std::string& eventName, const std::map<std::string, std::string>& parameter);

private:
    struct RequestExtraData {
        std::string _protocol;
        RequestCallback _callback;
    };

    std::string MakeURL(const std::string& protocol, bool useUID) const;
    void Send(std::string method, std::string url, std::string body, bool useToken, RequestExtraData tag);
    bool ReadReply(const HttpResponse& response, const std::string& method, const std::string& protocol);

    void ResAuth(const std::string& text);
    void ResCheckVersion(const std::string& text);
    void ResPostBox(const std::string& text);
    void ResNotice(const std::string& text);
    void ResTime(const std::string& text);

    std::string _token;
    int _uid = std::numeric_limits<int>::min();
    std::map<std::string, Event<const std::string&>> _responseMethod;
    Ref<UserData> _implemetationUserData;
    bool _isLastFailureAnswered = false;
};

}  // namespace drav::Velmora
