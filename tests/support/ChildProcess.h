#pragma once
// Running part of a test in a child process, for what must not touch the test process
// itself (dropping root, fighting over a lock).

#include <sys/wait.h>
#include <unistd.h>

namespace tarvane::test {

// Runs `body` in a child process and returns its exit code (-1 when it did not exit).
template <class Body> int RunInChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body()); // no destructors: the temporary folders belong to the parent
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tarvane::test
