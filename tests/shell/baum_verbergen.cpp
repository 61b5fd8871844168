// Starts a program with folders hidden from it: in a mount namespace of its own, an empty
// file system lies over each folder named, so that the program sees none of their files.
// The process keeps its id (the program replaces this one), and nothing outside changes.
//   baum_verbergen FOLDER... -- PROGRAM [ARGUMENT...]
// Exits with 125 when the folders cannot be hidden (a private mount namespace needs root).
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    int trenner = 1;
    while (trenner < argc && std::strcmp(argv[trenner], "--") != 0)
        ++trenner;
    if (trenner + 1 >= argc) {
        std::fprintf(stderr, "usage: %s FOLDER... -- PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    // Private, so that the mounts below stay in this namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::fprintf(stderr, "baum_verbergen: no mount namespace of its own: %s\n", std::strerror(errno));
        return 125;
    }
    for (int i = 1; i < trenner; ++i) {
        if (mount("verborgen", argv[i], "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=755") != 0) {
            std::fprintf(stderr, "baum_verbergen: %s cannot be hidden: %s\n", argv[i], std::strerror(errno));
            return 125;
        }
    }
    execv(argv[trenner + 1], argv + trenner + 1);
    std::fprintf(stderr, "baum_verbergen: %s cannot be started: %s\n", argv[trenner + 1], std::strerror(errno));
    return 127;
}
