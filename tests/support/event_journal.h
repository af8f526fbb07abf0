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

}  // namespace drav::EventJournal
