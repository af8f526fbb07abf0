#pragma once

#include <stdexcept>

#include "online/records/protocol.h"

namespace drav::server {

/// Ends a request with an error record. Whatever the request had changed is dropped.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const char* reason) : std::runtime_error(reason), code(code) {}

    ErrorCode code;
};

inline void Require(bool holds, const char* otherwise, ErrorCode code = ErrorCode::Invalid) {
    if (!holds) throw Refusal(code, otherwise);
}

/// The row, which must exist.
template <class Row>
Row& Found(Row* row, const char* otherwise) {
    Require(row != nullptr, otherwise);
    return *row;
}

}  // namespace drav::server
