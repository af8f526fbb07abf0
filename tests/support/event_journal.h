#pragma once

#include "engine/serial/json_value.h"
#include "engine/serial/text.h"
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <string>
#include <vector>

/// What the stand-ins of the event services have written down.
namespace drav::EventJournal {

/// The lines of a service's journal that are events, since the last call.
inline std::vector<std::string> TakeEvents(const std::string& service) {
    const std::filesystem::path path = DataPath("events/" + service + ".jsonl");
    const std::string journal = ReadFile(path).value_or("");
    std::filesystem::remove(path);
    std::vector<std::string> events;
    for (const std::string_view line : Split(journal, "\n")) {
        if (line.starts_with(R"({"call":"event")")) events.emplace_back(line);
    }
    return events;
}

/// The same, each as "name PARAMETER=value ...".
inline std::vector<std::string> TakeSummaries(const std::string& service) {
    std::vector<std::string> summaries;
    for (const std::string& line : TakeEvents(service)) {
        const JsonValue event = JsonValue::Parse(line);
        std::string summary = event.Find("name")->AsText();
        const JsonValue parameters = *event.Find("parameters");
        for (const JsonValue& parameter : parameters.Elements()) {
            const JsonValue value = *parameter.Find("value");
            const bool isText = parameter.Find("type")->AsText() == "string";
            summary += fmt::format(" {}={}", parameter.Find("name")->AsText(),
                                   isText ? value.AsText() : fmt::format("{}", value.AsDouble()));
        }
        summaries.push_back(summary);
    }
    return summaries;
}

/// The currency reports sent to the analytics service since the last call, without the player's attributes.
inline std::vector<std::string> TakeCurrencyFlows() {
    std::vector<std::string> flows;
    for (const std::string& event : TakeSummaries("firebase")) {
        if (event.starts_with("CURRENCY_SINK_")) flows.push_back(event.substr(0, event.find(" PLAYER_CID=")));
    }
    return flows;
}

/// One currency report as `TakeCurrencyFlows` gives it.
inline std::string CurrencyFlow(const char* currency, int amount, int before, const char* direction,
                                const char* specific, const char* type, const char* where) {
    return fmt::format(
        "CURRENCY_SINK_{} ValueToSum={} PLAYER_COIN_BALANCE_BEFORE_EVENT={} CURRENCY_FLOW_PN={} "
        "CURRENCY_FLOW_TYPE_SPECIFIC={} CURRENCY_FLOW_TYPE={} WHERE={}",
        currency, amount, before, direction, specific, type, where);
}

}  // namespace drav::EventJournal
