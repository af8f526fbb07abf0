/*
 * Finds where one HTTP request ends while its bytes arrive in pieces of any size. Take collects
 * them, has ReadHead look for the end of the headers, and from then on measures the body by its
 * declared length or hands it to ReadChunks. Positions are offsets into the one buffer and outlast
 * a call, so that each piece carries on where the last one stopped. Whole and Refused are final,
 * and bytes that come after either are dropped.
 */
#include "server/request_frame.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "server/backend.h"

namespace drav::server {
namespace {

/// A chunk's size in hexadecimal, with room for extensions that the server ignores.
constexpr size_t LONGEST_CHUNK_LINE = 64;

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Head lines are cut at the line feed alone, so the carriage return before it is trimmed here with
// the blanks.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

const char* Reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return "Error";
    }
}

}  // namespace

RequestFrame::Progress RequestFrame::Take(std::string_view bytes) {
    if (_progress != Progress::Reading) return _progress;
    _bytes.append(bytes);
    // ReadHead also answers Reading once the head is in and accepted, so the next line asks
    // `_bodyStart` which of the two it was.
    if (_bodyStart == 0 && ReadHead() != Progress::Reading) return _progress;
    if (_bodyStart == 0) return _progress;
    // Holds for both kinds of body: 256 KiB and 64 KiB allow 327,680 bytes after the head.
    if (_bytes.size() > _bodyStart + LONGEST_BODY + LONGEST_FRAMING) return Refuse(413, "the body is too long");
    if (_chunked) return ReadChunks();
    if (_bytes.size() < _bodyStart + _length) return _progress;
    _bytes.resize(_bodyStart + _length);
    return _progress = Progress::Whole;
}

bool RequestFrame::AsksToContinue() {
    return std::exchange(_asksToContinue, false) && _progress == Progress::Reading;
}

RequestFrame::Progress RequestFrame::ReadHead() {
    // A line that ends in a bare line feed still ends the head when an empty one follows, as the library reads it.
    // The search goes on from where the last one ended, so that a head that comes a byte at a time is read once.
    const size_t end = _bytes.find("\n\r\n", _headSearched);
    if (end == _bytes.npos || end + 3 > LONGEST_HEAD) {
        if (_bytes.size() > LONGEST_HEAD) return Refuse(431, "the headers are too long");
        // The three-byte end mark may be cut between two pieces, so the last two bytes are
        // searched again: if 100 bytes end in a line feed and a carriage return, the next search
        // starts at 98, and one more line feed completes the mark. The minimum keeps an empty or
        // one-byte buffer from going below 0.
        _headSearched = _bytes.size() - std::min<size_t>(_bytes.size(), 2);
        return _progress;
    }
    _bodyStart = end + 3;

    // These views point into `_bytes`, which Refuse empties, so nothing may read them after a
    // refusal.
    const std::string_view head(_bytes.data(), end + 1);
    const std::string_view method = head.substr(0, head.find(' '));
    std::string_view coding, length, expect, authorization;
    for (size_t line = head.find('\n') + 1; line < head.size();) {
        const size_t next = std::min(head.find('\n', line), head.size()) + 1;
        const std::string_view text = head.substr(line, next - 1 - line);
        line = next;
        const size_t colon = text.find(':');
        if (colon == text.npos) continue;
        const std::string_view name = text.substr(0, colon), value = Trimmed(text.substr(colon + 1));
        // The library takes the first of a header that comes twice.
        if (SameText(name, "Transfer-Encoding") && coding.empty()) coding = value;
        if (SameText(name, "Content-Length") && length.empty()) length = value;
        if (SameText(name, "Expect") && expect.empty()) expect = value;
        if (SameText(name, "Authorization") && authorization.empty()) authorization = value;
    }
    if (constexpr std::string_view SCHEME = "Bearer "; authorization.starts_with(SCHEME)) {
        _token = Trimmed(authorization.substr(SCHEME.size()));
    }

    // Refused before their bodies are read: nothing of this server takes any other method.
    const bool takesBody = method == "POST" || method == "PUT" || method == "DELETE";
    if (!takesBody && method != "GET" && method != "HEAD") return Refuse(405, "no address takes this method");
    if (!coding.empty()) {
        if (!SameText(coding, "chunked")) return Refuse(501, "only a chunked body can be read");
        _chunked = true;
        _nextChunk = _bodyStart;
    } else if (!length.empty()) {
        const auto [last, error] = std::from_chars(length.data(), length.data() + length.size(), _length);
        if (error != std::errc{} || last != length.data() + length.size()) {
            if (error != std::errc::result_out_of_range) return Refuse(400, "the body's length is unreadable");
            // A number too big for size_t is readable but too long, so it is made to fail the next
            // check with 413, not 400.
            _length = LONGEST_BODY + 1;
        }
        if (_length > LONGEST_BODY) return Refuse(413, "the body is too long");
    }
    if (!takesBody && (_chunked || _length > 0)) return Refuse(400, "this method takes no body");
    _asksToContinue = (_chunked || _length > 0) && SameText(expect, "100-continue");
    return _progress;
}

RequestFrame::Progress RequestFrame::ReadChunks() {
    // With the body at 100, a chunk of 5 bytes ends its size line at 101 and puts the next chunk
    // at 101 + 2 + 5 + 2 = 110. That may lie past the bytes so far; the loop then waits, and the
    // next call resumes there.
    while (_nextChunk <= _bytes.size()) {
        const size_t lineEnd = _bytes.find("\r\n", _nextChunk);
        if (lineEnd == _bytes.npos) {
            if (_bytes.size() - _nextChunk > LONGEST_CHUNK_LINE) return Refuse(400, "a chunk's size is unreadable");
            return _progress;
        }
        const char* first = _bytes.data() + _nextChunk;
        size_t size = 0;
        const auto [last, error] = std::from_chars(first, _bytes.data() + lineEnd, size, 16);
        if (error != std::errc{} || last == first) return Refuse(400, "a chunk's size is unreadable");
        if (size == 0) {
            // The empty line that ends the body.
            if (_bytes.size() < lineEnd + 4) return _progress;
            _bytes.resize(lineEnd + 4);
            return _progress = Progress::Whole;
        }
        // Subtracts rather than adds, so that a huge size cannot wrap around. `_chunksLength`
        // never passes the limit: after 200,000 bytes, 62,144 more are taken and 62,145 are
        // refused.
        if (size > LONGEST_BODY - _chunksLength) return Refuse(413, "the body is too long");
        _chunksLength += size;
        _nextChunk = lineEnd + 2 + size + 2;
    }
    return _progress;
}

RequestFrame::Progress RequestFrame::Refuse(int status, std::string message) {
    _refusal = {status, std::move(message)};
    _bytes = {};
    return _progress = Progress::Refused;
}

// The connection closes because the rest of the request may still be unread, which leaves no known
// start for a next one.
std::string RefusalText(const RequestFrame::Refusal& refusal) {
    const Reply reply = ErrorReply(refusal.status, ErrorCode::Invalid, refusal.message);
    return fmt::format("HTTP/1.1 {} {}\r\n{}Connection: close\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                       refusal.status, Reason(refusal.status),
                       refusal.status == 405 ? "Allow: GET, HEAD, POST, PUT, DELETE\r\n" : "", reply.contentType,
                       reply.body.size(), reply.body);
}

}  // namespace drav::server
