/*
 * Serves canned replies over real sockets, so that a client's handling of redirects, bad pictures,
 * large bodies and silence can be tested within the machine. The constructor binds and starts the
 * accept thread, which hands each accepted socket to a worker; the worker reads the request head,
 * records it, replies by path and closes the socket. The threads share the recorded heads and the
 * stop flag under one mutex. The destructor raises that flag and joins the threads, so the server
 * runs exactly as long as the object lives.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests of the HTTP client and of the operations above
// it. It listens on an ephemeral port, answers each connection on its own thread and closes it.
// Routes: /ok, /redirect (to /ok), /redirect-file (to a file:// address), /png, /garbage (not a
// picture), /big (64 KiB), /hang (never answers); anything else is 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

// A 3 x 2 picture, every pixel opaque red.
inline std::string tinyPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d,
        0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
        0xcf, 0xc0, 0xf0, 0x1f, 0x86, 0x19, 0x90, 0x39, 0x00, 0x9b, 0x7e, 0x0b, 0xf5, 0x72, 0xb0,
        0xb9, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A port on 127.0.0.1 where nothing listens.
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves the port at 0, which makes bind pick a free one; getsockname then tells
    // which. The socket never listens and is closed before the number is returned.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class LocalHttpServer {
  public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: the loop uses listener_ as soon as it runs, and url() and port() read
        // port_ without a lock because it no longer changes from here on.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    // The order matters. The accept thread is joined first because it appends to workers_, which
    // must not grow while it is being walked; the listener is closed last because that thread
    // polls it.
    ~LocalHttpServer() {
        {
            // Setting the flag under the mutex keeps a /hang worker from missing the wake-up
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        acceptor_.join();
        for (auto& t : workers_) t.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    // The request heads received so far, in arrival order.
    std::vector<std::string> requests() const {
        // Returns a copy made under the lock, as workers may append while the caller reads.
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    void acceptLoop() {
        while (true) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
            }
            pollfd p{listener_, POLLIN, 0};
            // Waits at most 20 ms, so stopping_ is looked at again even when nobody connects; a
            // bare accept would block the destructor's join. A timeout (0) and an error (-1) both
            // just go round again.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            // The worker takes over fd and closes it. Finished threads stay in the vector until
            // the destructor joins them.
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Reads up to the blank line that ends the head. The whole text is searched after each read,
    // so a terminator split over two reads is still found. If the peer closes or the read fails,
    // whatever came so far is returned, possibly nothing; body bytes that arrive along with the
    // head stay in it.
    static std::string readHead(int fd) {
        std::string head;
        char buf[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        return head;
    }

    // Here extra is either empty or whole header lines, each with its own CRLF, since it is pasted
    // between two others. For HEAD the body is left out but Content-Length still gives its size, 5
    // for "hello".
    static void reply(int fd, const std::string& method, int code, const std::string& extra,
                      const std::string& body) {
        std::string out = "HTTP/1.1 " + std::to_string(code) +
                          (code < 300   ? " OK"
                           : code < 400 ? " Found"
                                        : " Not Found") +
                          "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
                          "Connection: close\r\n\r\n";
        if (method != "HEAD") out += body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            // One send may take only part of a large reply such as /big, hence the loop.
            // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a
            // SIGPIPE that would end the test process.
            ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
    }

    void serve(int fd) {
        const std::string head = readHead(fd);
        {
            // Recorded before any reply, so a client that has its answer will find its request in
            // requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(head);
        }
        const std::string method = head.substr(0, head.find(' '));
        // For "GET /ok HTTP/1.1" the first space is at 3, so start is 4, and the next space at 7
        // gives the path "/ok". With an empty head, npos + 1 wraps to 0, the path is empty and the
        // answer is 404.
        const std::size_t start = head.find(' ') + 1;
        const std::string path = head.substr(start, head.find(' ', start) - start);
        if (path == "/hang") {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other connections are still served meanwhile.
            wake_.wait(lock, [this] { return stopping_; });
        } else if (path == "/ok") {
            reply(fd, method, 200, "Content-Type: text/plain\r\n", "hello");
        } else if (path == "/redirect") {
            reply(fd, method, 302, "Location: /ok\r\n", "");
        } else if (path == "/redirect-file") {
            reply(fd, method, 302, "Location: file:///etc/hostname\r\n", "");
        } else if (path == "/png") {
            reply(fd, method, 200, "Content-Type: image/png\r\n", tinyPng());
        } else if (path == "/garbage") {
            reply(fd, method, 200, "Content-Type: image/png\r\n", "this is not a picture at all");
        } else if (path == "/big") {
            reply(fd, method, 200, "Content-Type: application/octet-stream\r\n", std::string(64 * 1024, 'x'));
        } else {
            reply(fd, method, 404, "Content-Type: text/plain\r\n", "missing");
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> requests_;
};

}  // namespace testhttp
