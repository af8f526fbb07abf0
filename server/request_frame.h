#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drav::server {

/// The longest request line and headers, together; the game's take well under a kilobyte.
constexpr size_t LONGEST_HEAD = 16 << 10;
/// The longest body, as sent and as inflated; the game's longest, a save of both item lists, takes a few kilobytes, and
/// far less than this for a full inventory.
constexpr size_t LONGEST_BODY = 256 << 10;
/// What a chunked body may add for its chunks' sizes and line ends.
constexpr size_t LONGEST_FRAMING = 64 << 10;

/// The bytes of one request as they arrive, kept until the request is whole and never beyond the limits above. It
/// reads only as much of the head as tells where the request ends; what it means is for the HTTP library to read.
class RequestFrame {
public:
    enum class Progress { Reading, Whole, Refused };

    struct Refusal {
        int status = 0;
        std::string message;
    };

    /// Takes the bytes that have come next.
    Progress Take(std::string_view bytes);
    /// The request so far, or whole; taken out of the frame.
    std::string Release() { return std::move(_bytes); }
    bool IsEmpty() const { return _bytes.empty(); }
    /// Once refused, why.
    const Refusal& Refused() const { return _refusal; }
    /// Once the head is in, the token that the request carries, if any: the account that it speaks for.
    const std::string& Token() const { return _token; }
    /// True once, when the head is in and the client waits to hear that its body is wanted before sending it.
    bool AsksToContinue();

private:
    Progress ReadHead();
    Progress ReadChunks();
    Progress Refuse(int status, std::string message);

    std::string _bytes;
    std::string _token;
    Progress _progress = Progress::Reading;
    Refusal _refusal;
    size_t _headSearched = 0;  ///< Where the end of the head may begin, as far as the bytes so far tell.
    size_t _bodyStart = 0;     ///< 0 until the head is in.
    size_t _length = 0;        ///< Of the body, when it says so.
    bool _chunked = false;
    bool _asksToContinue = false;
    size_t _nextChunk = 0;
    size_t _chunksLength = 0;
};

/// A reply that refuses a request, as the HTTP library would send it, with the error body of the game's server.
std::string RefusalText(const RequestFrame::Refusal& refusal);

}  // namespace drav::server
