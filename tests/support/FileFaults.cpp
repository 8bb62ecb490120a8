/*
 * Makes file writes fail by taking rights or file size away through the Linux kernel's own limits.
 * The two guards save the current state, lower it and restore it when destroyed. The child program
 * applies the same limits between fork and exec, where they need no undoing and leave the parent
 * untouched.
 */
#include "tests/support/FileFaults.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

namespace {
// Both capabilities have numbers below 32, so their bits lie in the first of the two data words.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
    // Pid 0 means the calling thread, so a guard must be destroyed on the thread that made it.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
}  // namespace

WithoutFileOverride::WithoutFileOverride() {
    __user_cap_data_struct data[2]{};
    if (!Capabilities(data, false)) return;
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    if ((data[0].effective & kOverrides) == 0) return;
    // Only the effective set is lowered; the rights stay permitted, which lets the destructor
    // raise them again.
    data[0].effective &= ~kOverrides;
    changed_ = Capabilities(data, true);
}

WithoutFileOverride::~WithoutFileOverride() {
    if (!changed_) return;
    __user_cap_data_struct data[2]{};
    if (!Capabilities(data, false)) return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    Capabilities(data, true);
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
    savedSoft_ = limit.rlim_cur;
    // The hard limit stays, so the soft one can be raised back without privilege.
    limit.rlim_cur = bytes;
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    changed_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (changed_) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = savedSoft_;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, savedSignal_);
}

bool ChildProgram::Start() {
    if (args.empty()) return false;
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change before the exec.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid < 0) return false;
    if (pid > 0) return true;
    // In the child: output to the files, the limits, then the program.
    int out = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 marks a failed output file, and 127 below a failed exec.
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    if (withoutFileOverride) {
        // Off for good, across the exec, for a privileged user too.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        __user_cap_data_struct data[2]{};
        if (Capabilities(data, false)) {
            data[0].effective &= ~kOverrides;
            data[0].permitted &= ~kOverrides;
            data[0].inheritable &= ~kOverrides;
            Capabilities(data, true);
        }
    }
    if (fileSizeLimit > 0) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
}

int ChildProgram::Wait() {
    if (pid <= 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A second call returns -1 at once.
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
