/*
 * Runs HTTP requests through one curl multi handle, pumped in the services phase of the frame. A
 * request joins a list as a `Transfer`, starts once no earlier unfinished one has the same
 * authority, and gathers its reply through curl's callbacks. `Pump` then takes the finished
 * transfers out of the list and runs their completions. `Send` starts work but runs no completion
 * itself, even when an interceptor has already answered.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/engine.h"
#include "engine/serial/text.h"

namespace drav::Http {
namespace {

constexpr long TIMEOUT_SECONDS = 15;
// 16 MiB, or 16,777,216 bytes; a reply with a longer body fails.
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;
constexpr int POLL_MILLISECONDS = 100;

/// The host and port of an address.
std::string_view Authority(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
    // The port stays in: `host:81/a?b` gives `host:81`. Without any of the end marks, `npos` keeps
    // the whole rest.
    return url.substr(0, url.find_first_of("/?#"));
}

// A transfer is waiting while it has no easy handle, running once it has one, and finished when
// `_finished` is set. It must not move or be copied, because curl holds pointers to its response
// and its request body.
class Transfer {
public:
    Transfer(HttpRequest request, Callback<const HttpResponse&> done)
        : _request(std::move(request)), _done(std::move(done)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up. The header list
        // goes last, since curl only borrows it.
        if (_easy) curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    const HttpRequest& Request() const { return _request; }
    bool IsWaiting() const { return !_easy && !_finished; }
    bool IsFinished() const { return _finished; }
    bool Uses(const CURL* easy) const { return _easy == easy; }

    void Start(CURLM* multi) {
        _multi = multi;
        _easy = curl_easy_init();
        for (const auto& [name, value] : _request.headers) {
            const std::string line = name + ": " + value;
            // A line break would end the header early and make the rest a header line of its own,
            // so the request fails before anything is sent.
            if (line.find_first_of("\r\n") != line.npos) return Finish({.message = "A header holds a line break."});
            _headers = curl_slist_append(_headers, line.c_str());
        }
        // A header name without a value takes out the `Expect: 100-continue` that curl may add
        // itself, which would hold back the body until the server replies.
        _headers = curl_slist_append(_headers, "Expect:");

        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        // Keeps curl from using signals for its timeouts, which do not mix well with threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection that dies curl sends the request again, which could buy something twice.
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_response);
        const std::string_view host = Split(Authority(_request.url), ":").front();
        // An empty proxy string overrides any proxy set in the environment, so loopback requests
        // go straight to this machine.
        if (host == "127.0.0.1" || host == "localhost") curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (_request.method != "GET") {
            // With the size given, the body may hold zero bytes. Curl does not copy the body, so
            // it stays in `_request` until the transfer is destroyed.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        if (curl_multi_add_handle(multi, _easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // An HTTP error such as 404 is still `CURLE_OK` and keeps its status and body. When curl
    // itself fails, the whole response is replaced, so a partial body is dropped and the status is
    // 0.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) return Finish({.message = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _finished = true;
    }

    void Finish(HttpResponse response) {
        _response = std::move(response);
        _finished = true;
    }

    void Complete() const { _done(_response); }

private:
    // Curl passes an element size of 1 and then the byte count. Returning fewer bytes than were
    // given makes curl abort the transfer with a write error.
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, HttpResponse* response) {
        if (response->body.size() + size > MAX_BODY_BYTES) return 0;
        response->body.append(bytes, size);
        return size;
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, HttpResponse* response) {
        // Called for each header line. In `HTTP/1.1 404 Not Found` the second space is at index
        // 12, and the trimmed rest is `Not Found`. A later status line, as after an interim reply,
        // replaces the words of the one before.
        if (const std::string_view line(bytes, size); line.starts_with("HTTP/")) {
            const std::size_t words = line.find(' ', line.find(' ') + 1);
            response->message = words == line.npos ? "" : Trim(line.substr(words));
        }
        return size;
    }

    HttpRequest _request;
    Callback<const HttpResponse&> _done;
    HttpResponse _response;
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    bool _finished = false;
};

struct Client : Tracked {
    Client() { Engine::Current().On(Phase::Services).Add(this, &Client::Pump); }
    ~Client() {
        // Each transfer's destructor still uses the multi handle, so the transfers go first.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void Pump() {
        if (transfers.empty()) return;
        Advance();
        // This also waits for requests queued behind others to the same host, because `Advance`
        // starts them as their turn comes. The poll returns early when there is activity.
        while (lockstep && !std::ranges::all_of(transfers, &Transfer::IsFinished)) {
            curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
            Advance();
        }

        // Taken out first, because a completion may send further requests.
        std::list<Transfer> finished;
        for (auto next = transfers.begin(); next != transfers.end();) {
            // `next` moves on before the splice carries this node into the other list. Splicing
            // relinks the node without moving the transfer, so curl's pointers stay good.
            const auto transfer = next++;
            if (transfer->IsFinished()) finished.splice(finished.end(), transfers, transfer);
        }
        for (const Transfer& transfer : finished) Guarded([&] { transfer.Complete(); });
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : transfers) {
                if (transfer.Uses(message->easy_handle)) transfer.Finish(message->data.result);
            }
        }
        // Comes after the results are read, so that a transfer that has just finished lets the
        // next one to its host start at once.
        StartWaiting();
    }

    void StartWaiting() {
        for (auto transfer = transfers.begin(); transfer != transfers.end(); ++transfer) {
            // The port counts too: a second request to `host:81` waits for the first, while one to
            // `host:82` starts beside it.
            const auto holdsUp = [&](const Transfer& earlier) {
                return !earlier.IsFinished() && Authority(earlier.Request().url) == Authority(transfer->Request().url);
            };
            if (transfer->IsWaiting() && std::none_of(transfers.begin(), transfer, holdsUp)) transfer->Start(multi);
        }
    }

    CURLM* multi = curl_multi_init();
    std::list<Transfer> transfers;
    bool lockstep = false;
    Interceptor interceptor;
};

}  // namespace

void Send(HttpRequest request, Callback<const HttpResponse&> done) {
    Client& client = Engine::Local<Client>();
    // The interceptor sees the request before it is moved into the transfer. An answered transfer
    // is finished from the start, so it never reaches curl, but it still goes through the list and
    // completes in `Pump`.
    auto answer = client.interceptor ? client.interceptor(request) : std::nullopt;
    Transfer& transfer = client.transfers.emplace_back(std::move(request), std::move(done));
    if (answer) transfer.Finish(*std::move(answer));
    client.StartWaiting();
    client.Advance();
}

bool IsIdle() {
    // A reply that has come but has not yet been handed over by `Pump` still counts as open.
    return Engine::Local<Client>().transfers.empty();
}

void SetLockstep(bool lockstep) {
    Engine::Local<Client>().lockstep = lockstep;
}

void SetInterceptor(Interceptor interceptor) {
    Engine::Local<Client>().interceptor = std::move(interceptor);
}

}  // namespace drav::Http
