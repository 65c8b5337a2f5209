/*
 * Provides two loopback endpoints for testing how a client copes with trouble: a listening socket
 * on which accept is never called, and an HTTPS server whose certificate no authority has signed.
 * Both let the system pick the port and throw if setup fails. The first needs no thread; the
 * second serves on its own, which the destructor stops and joins.
 */
#include "support/Backend/StallingServers.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

SilentServer::SilentServer() {
    socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname then writes the chosen port back into address, so
    // it has to come after bind.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (socketFd < 0 || ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socketFd, 8) != 0 || ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The silent server could not listen on 127.0.0.1");
    }
    // The port is in network byte order: on a little-endian machine 8080 would read as 36895
    // without ntohs.
    port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    if (socketFd >= 0) ::close(socketFd);
}

namespace {

struct KeyAndCertificate {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

// The caller owns both returned objects and must free them.
KeyAndCertificate MakeSelfSigned() {
    KeyAndCertificate made;
    made.key = EVP_EC_gen("P-256");
    made.certificate = X509_new();
    if (made.key == nullptr || made.certificate == nullptr) throw std::runtime_error("Could not make a test key");
    ASN1_INTEGER_set(X509_get_serialNumber(made.certificate), 1);
    // Valid from a minute ago until an hour from now, so a server kept longer presents an expired
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(made.certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(made.certificate), 3600);
    X509_set_pubkey(made.certificate, made.key);
    X509_NAME* name = X509_get_subject_name(made.certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Using the subject as issuer makes it self-signed. The signature covers all these fields, so
    // signing comes last.
    X509_set_issuer_name(made.certificate, name);
    X509_sign(made.certificate, made.key, EVP_sha256());
    return made;
}

}  // namespace

SelfSignedHttpsServer::SelfSignedHttpsServer() {
    const KeyAndCertificate made = MakeSelfSigned();
    server = std::make_unique<httplib::SSLServer>(made.certificate, made.key);
    // The server's TLS context holds its own references, so the local ones can go.
    X509_free(made.certificate);
    EVP_PKEY_free(made.key);
    server->Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("Hello World!", "text/plain"); });
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("The HTTPS server could not bind to 127.0.0.1");
    serving = std::thread([this] { server->listen_after_bind(); });
    // stop() only reaches a server that runs: wait for its accept loop.
    while (!server->is_running()) std::this_thread::yield();
}

SelfSignedHttpsServer::~SelfSignedHttpsServer() {
    server->stop();
    serving.join();
}

}  // namespace Testing
