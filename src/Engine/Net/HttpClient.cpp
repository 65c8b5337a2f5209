#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Net/HttpRequestException.h"

namespace Engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// CR or LF would end the header line and start another the caller never wrote.
bool IsSafeHeaderText(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && HttpHeaders::NameEquals(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

HttpRequestException::Kind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpRequestException::Kind::TIMEOUT;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpRequestException::Kind::CONNECT;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpRequestException::Kind::TLS;
        default:
            return HttpRequestException::Kind::TRANSFER;
    }
}

}  // namespace

// One transfer: the request as copied on the main thread, the answer as it arrives.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequestMessage request;
    HttpResponseMessage response;
    std::shared_ptr<std::atomic<bool>> abort;
    std::function<void(Detail::HttpOutcome&&)> complete;
    char errorText[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge = false;

    ~HttpTransfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer->response.body.size() + bytes > HttpClient::MAX_BODY_BYTES) {
        // Returning short aborts the transfer; what came so far is dropped at once.
        transfer->bodyTooLarge = true;
        std::string().swap(transfer->response.body);
        return 0;
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    const std::string_view line(data, size * count);
    if (StartsWith(line, "HTTP/")) {
        // A new status line: an interim answer (100 Continue) or a new response.
        transfer->response.headers = HttpHeaders();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer->response.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    return transfer->abort->load() ? 1 : 0;
}

}  // namespace

struct HttpClient::Worker {
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> inbox;
    bool stopping = false;
    std::list<std::unique_ptr<HttpTransfer>> running;
    std::thread thread;

    Worker() {
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& transfer : running) {
            curl_multi_remove_handle(multi, transfer->easy);
            Fail(*transfer, HttpRequestException::Kind::SHUT_DOWN, "The HTTP client was shut down.");
        }
        for (auto& transfer : inbox) Fail(*transfer, HttpRequestException::Kind::SHUT_DOWN, "The HTTP client was shut down.");
        curl_multi_cleanup(multi);
    }

    void Push(std::unique_ptr<HttpTransfer> transfer) {
        {
            std::lock_guard lock(mutex);
            inbox.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi);
    }

    static void Fail(HttpTransfer& transfer, HttpRequestException::Kind kind, const std::string& message) {
        Detail::HttpOutcome outcome;
        outcome.error = std::make_exception_ptr(HttpRequestException(kind, message));
        transfer.complete(std::move(outcome));
    }

    static void Finish(HttpTransfer& transfer, CURLcode code) {
        if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Fail(transfer, HttpRequestException::Kind::TRANSFER,
                 "The answer's body is larger than " + std::to_string(HttpClient::MAX_BODY_BYTES >> 20) + " MB; refused.");
            return;
        }
        if (code != CURLE_OK) {
            std::string message = curl_easy_strerror(code);
            if (transfer.errorText[0] != '\0') message += std::string(": ") + transfer.errorText;
            Fail(transfer, KindOf(code), message);
            return;
        }
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponseMessage& response = transfer.response;
        response.statusCode = static_cast<int>(status);
        response.hasContent = !response.body.empty() || response.headers.Has("Content-Type");
        Detail::HttpOutcome outcome;
        outcome.response = std::move(response);
        transfer.complete(std::move(outcome));
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<HttpTransfer>> arrived;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                arrived.swap(inbox);
            }
            for (auto& transfer : arrived) {
                curl_multi_add_handle(multi, transfer->easy);
                running.push_back(std::move(transfer));
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if ((*it)->easy != message->easy_handle) continue;
                    const CURLcode code = message->data.result;
                    curl_multi_remove_handle(multi, (*it)->easy);
                    // A transfer whose waiter has gone (cancelled) reports nothing.
                    if (!(*it)->abort->load()) Finish(**it, code);
                    running.erase(it);
                    break;
                }
            }
            for (auto it = running.begin(); it != running.end();) {
                if ((*it)->abort->load()) {
                    curl_multi_remove_handle(multi, (*it)->easy);
                    it = running.erase(it);
                } else {
                    ++it;
                }
            }
            curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 50, nullptr);
        }
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(const Options& options) : settings(options) {
    InitCurlOnce();
    worker = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request, CancellationToken token) {
    return SendAsync<HttpResponseMessage>(std::move(request), std::move(token),
                                          [](HttpResponseMessage&& response) { return std::move(response); });
}

void HttpClient::Enqueue(HttpRequestMessage&& request, std::shared_ptr<std::atomic<bool>> abort, Completion complete) {
    if (!StartsWith(request.url, "http://") && !StartsWith(request.url, "https://")) {
        throw HttpRequestException(HttpRequestException::Kind::INVALID_ADDRESS,
                                   "An invalid request URI was provided: the address must be absolute http or https.");
    }
    for (const HttpHeaders* headers : {&request.headers, &defaults}) {
        for (const auto& [name, value] : headers->entries()) {
            if (!IsSafeHeaderText(name) || !IsSafeHeaderText(value)) {
                throw HttpRequestException(HttpRequestException::Kind::INVALID_HEADER,
                                           "The header " + std::string(name.substr(0, name.find_first_of("\r\n"))) +
                                               " holds a line break; the request was not sent.");
            }
        }
    }
    if (!IsSafeHeaderText(request.contentType)) {
        throw HttpRequestException(HttpRequestException::Kind::INVALID_HEADER,
                                   "The content type holds a line break; the request was not sent.");
    }
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->request = std::move(request);
    transfer->abort = std::move(abort);
    transfer->complete = std::move(complete);
    HttpRequestMessage& sent = transfer->request;
    for (const auto& [name, value] : defaults.entries()) {
        if (!sent.headers.Has(name)) sent.headers.Add(name, value);
    }

    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Refused before a byte of the body when the length is announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    if (sent.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
    }
    if (sent.content) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.content->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.content->data());
        sent.headers.Set("Content-Type", sent.contentType);
    }

    // Only the headers asked for: no Accept or Expect of libcurl's own.
    curl_slist* list = nullptr;
    if (!sent.headers.Has("Accept")) list = curl_slist_append(list, "Accept:");
    list = curl_slist_append(list, "Expect:");
    for (const auto& [name, value] : sent.headers.entries()) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    transfer->headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    worker->Push(std::move(transfer));
}

}  // namespace Engine
