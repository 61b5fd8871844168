// Runs a test on an X display of its own: starts a virtual X server, hands its number to
// the test in DISPLAY and ends it with the test. Tests that run side by side then never
// take each other's keyboard focus, key presses, pointer, clipboard or screen.
//   eigene_anzeige TEST [ARGUMENTS...]
// Without a display to begin with the test runs as it is (and skips what needs one); a
// server that does not come up leaves it on the display it was given, with a warning.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The number of a display of its own, or "" when no server came up. The server is a
// child that the system ends as soon as this process (the test, after the exec) ends.
std::string server_starten()
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    const pid_t eltern = getpid();
    const pid_t server = fork();
    if (server < 0)
        return {};
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != eltern)
            _exit(1);
        close(rohr[0]);
        // Its notices (keymap warnings and the like) are no part of the test's output, and
        // it holds none of the test's output channels open.
        const int null = open("/dev/null", O_RDWR);
        for (int kanal : {0, 1, 2})
            dup2(null, kanal);
        const std::string fd = std::to_string(rohr[1]);
        // It picks a free number itself and writes it once it takes connections; without
        // -noreset it would start over whenever its last client lets go.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(rohr[1]);
    std::string nummer;
    pollfd p{rohr[0], POLLIN, 0};
    while (nummer.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
        char puffer[16];
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        nummer.append(puffer, size_t(n));
    }
    close(rohr[0]);
    const size_t ende = nummer.find('\n');
    if (ende == std::string::npos || ende == 0) {
        kill(server, SIGKILL);
        return {};
    }
    return nummer.substr(0, ende);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEST [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const char *anzeige = std::getenv("DISPLAY");
    if (anzeige && *anzeige) {
        std::string nummer;
        for (int versuch = 0; versuch < 3 && nummer.empty(); ++versuch)
            nummer = server_starten();
        if (!nummer.empty())
            setenv("DISPLAY", (":" + nummer).c_str(), 1);
        else
            std::fprintf(stderr, "eigene_anzeige: no X server of its own came up; the test runs on %s\n", anzeige);
    }
    execv(argv[1], argv + 1);
    std::fprintf(stderr, "eigene_anzeige: %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
