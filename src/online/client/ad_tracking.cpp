/*
 * Builds the JSON body for an advertising event. The event name decides the kind and which
 * counters are copied from `parameter`; these go under shorter, common names into an inner object,
 * whose finished text becomes the `event_value` of the outer one.
 */
#include "online/client/ad_tracking.h"

#include "engine/serial/json_writer.h"
#include "engine/serial/number_text.h"

namespace drav::Velmora {

std::string AdTrackingBody(const std::string& eventName, const std::map<std::string, std::string>& parameter) {
    JsonWriter value;
    const auto copyText = [&](const std::string& key) {
        if (parameter.contains(key)) value.Member(key, parameter.at(key));
    };
    const auto copyInt = [&](const std::string& key, std::string_view name) {
        // A value that is missing or does not parse as a number leaves its member out instead of
        // sending 0.
        if (const auto number = parameter.contains(key) ? ParseInt(parameter.at(key)) : std::nullopt) {
            value.Member(name, *number);
        }
    };
    const auto copyCounts = [&](const std::string& ad, std::initializer_list<std::string> counters) {
        for (const std::string& counter : counters) {
            // For `BANNER_AD` and `CLICK`, the value of `PLAYER_TOTAL_BANNER_AD_CLICK_COUNT` is
            // sent as `AD_CLICK_COUNT`.
            copyInt("PLAYER_TOTAL_" + ad + "_" + counter + "_COUNT", "AD_" + counter + "_COUNT");
        }
    };
    const auto isAbout = [&](std::string_view ad) { return eventName.find(ad) != eventName.npos; };

    value.BeginObject();
    for (const char* key : {"APP_VERSION", "AD_MEDIATION_NAME", "AD_NETWORK_NAME"}) copyText(key);

    std::string_view kind;
    // The first match wins. A name that matches none leaves `kind` empty and sends no `AD_TYPE`,
    // but still gets the common members.
    if (isAbout("BANNER")) {
        kind = "banner";
        value.Member("AD_TYPE", 0);
        copyCounts("BANNER_AD", {"CLICK"});
    } else if (isAbout("INTERSTITIAL")) {
        kind = "interstitial";
        value.Member("AD_TYPE", 1);
        copyCounts("INTERSTITIAL", {"START", "END", "CLICK"});
    } else if (isAbout("REWARD_AD")) {
        kind = "reward";
        value.Member("AD_TYPE", 2);
        copyCounts("REWARD_AD", {"START", "END", "REWARDED"});
    } else if (isAbout("MULTI_AD")) {
        kind = "continuous";
        if (const auto type = parameter.find("MULTI_AD_TYPE"); type != parameter.end()) {
            // A 1 anywhere in the text gives 1, anything else 2; without the parameter there is no
            // `AD_TYPE`.
            value.Member("AD_TYPE", type->second.find('1') != std::string::npos ? 1 : 2);
        }
        copyInt("MULTI_AD_LEFT_COUNT", "AD_LEFT_COUNT");
        copyCounts("MULTI_AD", {"START", "END", "REWARDED"});
    }

    copyInt("PLAYER_BEST_SCORE", "MAX_PARAM");
    copyInt("PLAYER_CURRENT_COIN", "CURRENCY");
    copyInt("PLAYER_SINCE_REGISTERED", "SINCE_DAY");
    copyText("WHERE");
    value.EndObject();

    JsonWriter body;
    body.BeginObject().Member("type", kind).Member("event_name", eventName).Member("event_value", value.Text());
    return body.EndObject().Text();
}

}  // namespace drav::Velmora
