#pragma once

#include <expected>
#include <string>
#include <utility>

namespace lumo {

enum class ErrorCode {
    invalid_argument,  // the caller's arguments do not fit the command
    not_allowed,       // refused by the access-control table or an allow-list
    not_found,         // unknown command, window or key
    io,                // the file system refused
    host,              // a window or web-view operation failed
    shutting_down,     // the application is ending; the work was not done
    internal,
};

struct Error {
    ErrorCode code = ErrorCode::internal;
    std::string message;
};

template <typename T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> fail(ErrorCode code, std::string message) {
    return std::unexpected(Error{code, std::move(message)});
}

}  // namespace lumo
