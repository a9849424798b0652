#include "support/Reader.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

constexpr uid_t nobody = 65534;

bool isRoot() { return geteuid() == 0; }

}  // namespace

void giveToReader(const std::string& path) {
    if (isRoot()) {
        ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0) << path;
    }
}

std::string asReader(const std::function<void()>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (dup2(ends[1], STDERR_FILENO) < 0) _exit(1);
        if (isRoot() && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(1);
        work();
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the reader's run ended with " << status << ": " << said;
    return said;
}

}  // namespace game
