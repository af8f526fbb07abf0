#pragma once

#include <string>

// What the analytics endpoint is sent. The fields are named, and ordered, as the JSON keys are.
namespace drav::Velmora {
inline namespace Analytics {
namespace Data {

struct BaseRequest {
    std::string token;  ///< The application key.
    std::string device_id;
    std::string custom_user_id;
    std::string event_name;
};

struct InitializeReq : BaseRequest {
    std::string event_params;
};

struct ProgressData {
    int step = 0;
};

struct ProgressReq : BaseRequest {
    ProgressData event_params;
};

struct AdImpressionData {
    std::string type;  ///< The name of an `AdType`.
};

struct AdImpressionReq : BaseRequest {
    AdImpressionData event_params;
};

struct ActionReq : BaseRequest {
    std::string event_params;
};

}  // namespace Data
}  // namespace Analytics
}  // namespace drav::Velmora
