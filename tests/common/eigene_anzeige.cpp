// Runs a test on an X display of its own: starts a virtual X server, hands its number to
// the test in DISPLAY and ends it with the test. Tests that run side by side then never
// take each other's keyboard focus, key presses, pointer, clipboard or screen.
//   eigene_anzeige TEST [ARGUMENTS...]
// Without a display to begin with the test runs as it is (and skips what needs one); a
// server that does not come up leaves it on the display it was given, with a warning.
//
// The sanitizers' reports of the test and of every program it starts (each inherits the
// setting) go into a folder of this run's own. A program's report reaches no one when the
// program ends without its starter judging the end, or when the test passes and its
// output is not shown: here every report is shown and fails the test.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Appends the setting to the sanitizer's variable, after what it holds (the last wins).
void anhaengen(const char *variable, const std::string &setzung)
{
    const char *alt = std::getenv(variable);
    const std::string neu = alt && *alt ? std::string(alt) + ":" + setzung : setzung;
    setenv(variable, neu.c_str(), 1);
}

// Shows every report in the folder and removes it with the folder; true when there was one.
bool berichte_zeigen(const std::string &ordner)
{
    std::vector<std::string> dateien;
    if (DIR *d = opendir(ordner.c_str())) {
        while (const dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                dateien.push_back(ordner + "/" + e->d_name);
        closedir(d);
    }
    for (const std::string &datei : dateien) {
        std::fprintf(stderr, "eigene_anzeige: a sanitizer report (%s):\n", datei.c_str());
        if (FILE *f = std::fopen(datei.c_str(), "r")) {
            char puffer[4096];
            size_t n;
            while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
                std::fwrite(puffer, 1, n, stderr);
            std::fclose(f);
        }
        unlink(datei.c_str());
    }
    rmdir(ordner.c_str());
    return !dateien.empty();
}

pid_t test_pid = 0;

void weitergeben(int signal)
{
    if (test_pid > 0)
        kill(test_pid, signal);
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

    char vorlage[] = "/tmp/sanitizerberichte.XXXXXX";
    const char *berichte = mkdtemp(vorlage);
    if (berichte) {
        anhaengen("ASAN_OPTIONS", std::string("log_path=") + berichte + "/asan");
        anhaengen("UBSAN_OPTIONS", std::string("log_path=") + berichte + "/ubsan");
    } else {
        std::fprintf(stderr, "eigene_anzeige: no folder for sanitizer reports: %s\n", std::strerror(errno));
    }

    const pid_t eltern = getpid();
    test_pid = fork();
    if (test_pid < 0) {
        std::fprintf(stderr, "eigene_anzeige: %s\n", std::strerror(errno));
        return 127;
    }
    if (test_pid == 0) {
        // A test left behind by its runner (ended by a time limit) ends too.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != eltern)
            _exit(1);
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "eigene_anzeige: %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        signal(s, weitergeben);
    int status = 0;
    while (waitpid(test_pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool bericht = berichte && berichte_zeigen(berichte);
    if (WIFSIGNALED(status)) {
        // Ended as the test ended, so that the runner names the signal (without a core
        // of this runner).
        const rlimit kein_abbild{0, 0};
        setrlimit(RLIMIT_CORE, &kein_abbild);
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (bericht && code == 0) {
        std::fprintf(stderr, "eigene_anzeige: the test passed, but the sanitizers reported a fault\n");
        return 1;
    }
    return code;
}
