// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Preloaded into tavorin-practiser by tst_savefaults: makes one chosen file call of one save fail
// with EIO, as a failing disk would, and names every call that save made. Only calls on the
// preference file's folder count, and only while armed, so the event loop's own reads and writes
// and the log never shift the count.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The checked variants the fortified headers call instead of open() and read(); declared here as
// this library is built without those headers' wrappers, which would clash with its own.
extern "C" {
// Stands in front of the C library's file calls. A call is given a name within the armed folder,
// from its path or from its descriptor, then counted and added to the trace, and either fails or
// goes on to the real function found by next(). The helpers opening(), onFile() and onPaths() do
// this for the three shapes of call, while close() has its own order of steps. Arming resets the
// shared count, trace and descriptor names, and the trace is read after disarming.
int __open_2(const char *path, int flags);
int __open64_2(const char *path, int flags);
int __openat_2(int dirfd, const char *path, int flags);
int __openat64_2(int dirfd, const char *path, int flags);
ssize_t __read_chk(int fd, void *buffer, size_t size, size_t bufferSize);
}

namespace {

// Tested before the mutex is taken, so calls made while disarmed go through without locking.
std::atomic_bool g_armed = false;
std::mutex g_mutex; // guards everything below
std::string g_folder;
int g_failAt = 0;
int g_counted = 0;
std::string g_trace;

// The name within the folder of each file opened there while armed, by descriptor.
std::map<int, std::string> &opened()
{
    // Built on first use. Callers hold g_mutex while they use the map, as several threads may open
    // and close files at once.
    static std::map<int, std::string> names;
    return names;
}

template<typename Function> Function next(const char *name)
{
    // RTLD_NEXT looks past this library to the next definition of the name. An ordinary lookup
    // could find the wrapper itself, which would then call itself without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int failed()
{
    // Call this last before returning, so that no other call can overwrite errno.
    errno = EIO;
    return -1;
}

// The name of a path within the folder, "." for the folder itself; empty when it is elsewhere.
std::string within(int dirfd, const char *path)
{
    if (!g_armed.load() || !path)
        return {};
    const std::lock_guard lock(g_mutex);
    // A relative path counts only when its directory was itself opened while armed. If the folder
    // is open as ".", then "a.conf" under that descriptor becomes "./a.conf". AT_FDCWD is never in
    // the map, so paths relative to the working directory count as elsewhere.
    if (path[0] != '/') {
        const auto found = opened().find(dirfd);
        return found == opened().end() ? std::string() : found->second + '/' + path;
    }
    const size_t length = g_folder.size();
    if (g_folder.empty() || std::strncmp(path, g_folder.c_str(), length) != 0)
        return {};
    if (path[length] == '\0')
        return ".";
    // The match has to end at a slash: for the folder /tmp/a, the path /tmp/a/x gives "x", but
    // /tmp/ab/x is elsewhere.
    return path[length] == '/' ? std::string(path + length + 1) : std::string();
}

// Empty for a descriptor that was not opened in the folder since arming, so files already open
// before then are never counted.
std::string nameOf(int fd)
{
    if (!g_armed.load())
        return {};
    const std::lock_guard lock(g_mutex);
    const auto found = opened().find(fd);
    return found == opened().end() ? std::string() : found->second;
}

// Counts a call on the folder; true when it is the one to fail.
bool failsNow(const char *function, const std::string &name)
{
    const std::lock_guard lock(g_mutex);
    // The count starts at 1 for the first call, so a target of 0 never matches. Only one call can
    // match, and counting goes on after it, so the trace also shows what the program did about the
    // failure.
    const bool fails = ++g_counted == g_failAt;
    g_trace += (g_trace.empty() ? "" : " ") + std::string(function) + ':' + name;
    if (fails)
        g_trace += '!';
    return fails;
}

// When the call is to fail, the real open never runs, so no file is created or truncated and no
// descriptor is noted.
template<typename Open> int opening(const char *function, int dirfd, const char *path, Open open)
{
    const std::string name = within(dirfd, path);
    if (name.empty())
        return open();
    if (failsNow(function, name))
        return failed();
    const int fd = open();
    if (fd >= 0) {
        const std::lock_guard lock(g_mutex);
        // Assigning replaces any name left under the same number, as the system hands out freed
        // descriptors again.
        opened()[fd] = name;
    }
    return fd;
}

// The return type follows the real call, so the -1 of failed() becomes an ssize_t for read and
// write and stays an int for the rest.
template<typename Call> auto onFile(const char *function, int fd, Call call) -> decltype(call())
{
    const std::string name = nameOf(fd);
    if (!name.empty() && failsNow(function, name))
        return failed();
    return call();
}

template<typename Call>
int onPaths(const char *function, int fromDir, const char *from, int toDir, const char *to,
            Call call)
{
    // The target's name comes first, so renaming a temporary file over the preference file is
    // traced under the preference file's name. The source matters only when the target is
    // elsewhere, and the call counts once even if both are in the folder.
    std::string name = within(toDir, to);
    if (name.empty())
        name = within(fromDir, from);
    if (!name.empty() && failsNow(function, name))
        return failed();
    return call();
}

bool needsMode(int flags)
{
    // O_TMPFILE shares bits with O_DIRECTORY, so the whole mask has to match. Testing for any
    // common bit would make opening a plain directory look as if it came with a mode.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace

extern "C" {

// Arms the shim for the calls that follow on the folder: the failAt-th fails (none for 0).
__attribute__((visibility("default"))) void tavorin_faultshim_arm(const char *folder, int failAt)
{
    const std::lock_guard lock(g_mutex);
    g_folder = folder;
    g_failAt = failAt;
    g_counted = 0;
    g_trace.clear();
    opened().clear();
    // Set last, so a call that sees the flag finds the folder, the target and the cleared count in
    // place.
    g_armed = true;
}

// Disarms it and tells how many calls were counted.
__attribute__((visibility("default"))) int tavorin_faultshim_disarm()
{
    g_armed = false;
    const std::lock_guard lock(g_mutex);
    opened().clear();
    // The count and the trace outlive disarming; only the next arming clears them.
    return g_counted;
}

// The calls counted, "function:name" each, the failed one marked '!'; valid until the next arm.
__attribute__((visibility("default"))) const char *tavorin_faultshim_trace()
{
    const std::lock_guard lock(g_mutex);
    return g_trace.c_str();
}

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    // The caller passes a mode only with flags that need one, and reading it otherwise would fetch
    // an argument that was never given.
    const mode_t mode = needsMode(flags) ? mode_t(va_arg(args, int)) : 0;
    va_end(args);
    // Being static, the lookup runs once, on the first call, even when threads arrive together.
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    return opening("open", AT_FDCWD, path, [&] { return real(path, flags, mode); });
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = needsMode(flags) ? mode_t(va_arg(args, int)) : 0;
    va_end(args);
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    // Traced as "open" like the other variants, so the trace does not depend on which of them the
    // program was built to call.
    return opening("open", AT_FDCWD, path, [&] { return real(path, flags, mode); });
}

int openat(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = needsMode(flags) ? mode_t(va_arg(args, int)) : 0;
    va_end(args);
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat");
    return opening("open", dirfd, path, [&] { return real(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = needsMode(flags) ? mode_t(va_arg(args, int)) : 0;
    va_end(args);
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat64");
    return opening("open", dirfd, path, [&] { return real(dirfd, path, flags, mode); });
}

// This variant has no mode argument, so there is none to read or hand on.
int __open_2(const char *path, int flags)
{
    static const auto real = next<int (*)(const char *, int)>("__open_2");
    return opening("open", AT_FDCWD, path, [&] { return real(path, flags); });
}

int __open64_2(const char *path, int flags)
{
    static const auto real = next<int (*)(const char *, int)>("__open64_2");
    return opening("open", AT_FDCWD, path, [&] { return real(path, flags); });
}

int __openat_2(int dirfd, const char *path, int flags)
{
    static const auto real = next<int (*)(int, const char *, int)>("__openat_2");
    return opening("open", dirfd, path, [&] { return real(dirfd, path, flags); });
}

int __openat64_2(int dirfd, const char *path, int flags)
{
    static const auto real = next<int (*)(int, const char *, int)>("__openat64_2");
    return opening("open", dirfd, path, [&] { return real(dirfd, path, flags); });
}

ssize_t read(int fd, void *buffer, size_t size)
{
    static const auto real = next<decltype(&::read)>("read");
    return onFile("read", fd, [&] { return real(fd, buffer, size); });
}

ssize_t __read_chk(int fd, void *buffer, size_t size, size_t bufferSize)
{
    static const auto real = next<decltype(&__read_chk)>("__read_chk");
    // Traced as a plain read. The buffer size is handed on, so the real function still makes its
    // own check.
    return onFile("read", fd, [&] { return real(fd, buffer, size, bufferSize); });
}

ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = next<decltype(&::write)>("write");
    // A failed write stores nothing at all; it does not imitate one that stops part of the way.
    return onFile("write", fd, [&] { return real(fd, buffer, size); });
}

int fsync(int fd)
{
    static const auto real = next<decltype(&::fsync)>("fsync");
    return onFile("fsync", fd, [&] { return real(fd); });
}

int fdatasync(int fd)
{
    static const auto real = next<decltype(&::fdatasync)>("fdatasync");
    return onFile("fdatasync", fd, [&] { return real(fd); });
}

int fchmod(int fd, mode_t mode)
{
    static const auto real = next<decltype(&::fchmod)>("fchmod");
    return onFile("fchmod", fd, [&] { return real(fd, mode); });
}

int flock(int fd, int operation)
{
    static const auto real = next<decltype(&::flock)>("flock");
    // When this fails the real call is skipped, so the lock stays as it was.
    return onFile("flock", fd, [&] { return real(fd, operation); });
}

int ftruncate(int fd, off_t length)
{
    static const auto real = next<decltype(&::ftruncate)>("ftruncate");
    return onFile("ftruncate", fd, [&] { return real(fd, length); });
}

int ftruncate64(int fd, off64_t length)
{
    static const auto real = next<decltype(&::ftruncate64)>("ftruncate64");
    return onFile("ftruncate", fd, [&] { return real(fd, length); });
}

// Linux frees the descriptor even when close() fails, so the real one always runs.
int close(int fd)
{
    static const auto real = next<decltype(&::close)>("close");
    const std::string name = nameOf(fd);
    if (name.empty())
        return real(fd);
    {
        const std::lock_guard lock(g_mutex);
        // The name goes before the real close frees the number. Afterwards another thread could be
        // given the same descriptor and note its own file, and erasing then would lose that entry.
        opened().erase(fd);
    }
    // Counted before the real close, but the error is set after it, as the real call may change
    // errno.
    const bool fails = failsNow("close", name);
    const int result = real(fd);
    return fails ? failed() : result;
}

int rename(const char *from, const char *to)
{
    static const auto real = next<decltype(&::rename)>("rename");
    // A rename chosen to fail never reaches the system, so both names stay as they were.
    return onPaths("rename", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto real = next<decltype(&::renameat)>("renameat");
    return onPaths("rename", fromDir, from, toDir, to,
                   [&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    static const auto real = next<decltype(&::renameat2)>("renameat2");
    return onPaths("rename", fromDir, from, toDir, to,
                   [&] { return real(fromDir, from, toDir, to, flags); });
}

int link(const char *from, const char *to)
{
    static const auto real = next<decltype(&::link)>("link");
    return onPaths("link", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static const auto real = next<decltype(&::linkat)>("linkat");
    return onPaths("link", fromDir, from, toDir, to,
                   [&] { return real(fromDir, from, toDir, to, flags); });
}

int unlink(const char *path)
{
    static const auto real = next<decltype(&::unlink)>("unlink");
    // There is only one path, so it is given as both ends and is looked up the same way twice.
    return onPaths("unlink", AT_FDCWD, path, AT_FDCWD, path, [&] { return real(path); });
}

int unlinkat(int dirfd, const char *path, int flags)
{
    static const auto real = next<decltype(&::unlinkat)>("unlinkat");
    return onPaths("unlink", dirfd, path, dirfd, path, [&] { return real(dirfd, path, flags); });
}

int mkdir(const char *path, mode_t mode)
{
    static const auto real = next<decltype(&::mkdir)>("mkdir");
    // Making the armed folder itself counts too and is traced as "mkdir:.".
    return onPaths("mkdir", AT_FDCWD, path, AT_FDCWD, path, [&] { return real(path, mode); });
}

} // extern "C"
