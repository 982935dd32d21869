// Starts a program the way systemd's socket activation does: creates a listening TCP socket, prints
// "handed socket on <address>:<port>", moves the socket to descriptor 3 and executes the program with
// LISTEN_FDS=1 and LISTEN_PID set to its own process id (the program keeps this process's id).
//
//   handed_socket_launcher [--address A] [--pid-of-another] -- program [arguments...]
//
// --address binds another IPv4 address than 127.0.0.1; --pid-of-another sets LISTEN_PID to a process that is
// not the program, as a parent that was activated itself would leave it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    std::string address = "127.0.0.1";
    bool otherPid = false;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--address") == 0 && first + 1 < argc) {
            address = argv[++first];
        } else if (std::strcmp(argv[first], "--pid-of-another") == 0) {
            otherPid = true;
        } else {
            std::fprintf(stderr, "handed_socket_launcher: unknown argument %s\n", argv[first]);
            return 2;
        }
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: handed_socket_launcher [--address A] [--pid-of-another] -- program [args]\n");
        return 2;
    }
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_port = 0;
    const int one = 1;
    if (listener < 0 || inet_pton(AF_INET, address.c_str(), &bound.sin_addr) != 1 ||
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one)) != 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&bound), sizeof(bound)) != 0 || listen(listener, 16) != 0) {
        std::perror("handed_socket_launcher: listening socket");
        return 1;
    }
    socklen_t length = sizeof(bound);
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    std::printf("handed socket on %s:%d\n", address.c_str(), ntohs(bound.sin_port));
    std::fflush(stdout);
    if (listener != 3 && (dup2(listener, 3) != 3 || close(listener) != 0)) {
        std::perror("handed_socket_launcher: descriptor 3");
        return 1;
    }
    const std::string pid = std::to_string(otherPid ? getppid() : getpid());
    setenv("LISTEN_FDS", "1", 1);
    setenv("LISTEN_PID", pid.c_str(), 1);
    execv(argv[first + 1], argv + first + 1);
    std::perror("handed_socket_launcher: exec");
    return 1;
}
