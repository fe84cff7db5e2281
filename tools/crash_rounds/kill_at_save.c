// Preloaded into the game by tools/crash_rounds.sh. It kills the game with SIGKILL at a chosen
// step of its save-file writes.
//
//   ZK_KILL_AT=N     kill at the N-th save step of the run (1 = the first); 0 or unset: never.
//                    Each write has four steps: before and after the temporary file's fsync, and
//                    before and after its rename over the save file. Setting a damaged save aside
//                    adds its own: before and after the copy's fsync or its second link.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char TMP_SUFFIX[] = "save.cfg.tmp";
static const char SAVE_SUFFIX[] = "save.cfg";
static const char COPY_SUFFIX[] = "save.cfg.corrupt";

static int ends_with(const char *text, const char *suffix)
{
    const size_t n = strlen(text);
    const size_t m = strlen(suffix);
    return n >= m && strcmp(text + n - m, suffix) == 0;
}

static void step(void)
{
    static long count = 0;
    static long kill_at = -1;
    if (kill_at < 0) {
        const char *value = getenv("ZK_KILL_AT");
        kill_at = value ? atol(value) : 0;
    }
    if (kill_at > 0 && ++count == kill_at)
        raise(SIGKILL);
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    const int ours = n > 0 && (target[n] = '\0', ends_with(target, TMP_SUFFIX) || ends_with(target, COPY_SUFFIX));
    if (ours)
        step();
    const int result = real(fd);
    if (ours)
        step();
    return result;
}

int rename(const char *from, const char *to)
{
    static int (*real)(const char *, const char *);
    if (!real)
        real = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    const int ours = ends_with(to, SAVE_SUFFIX);
    if (ours)
        step();
    const int result = real(from, to);
    if (ours)
        step();
    return result;
}

int renameat(int from_dir, const char *from, int to_dir, const char *to)
{
    static int (*real)(int, const char *, int, const char *);
    if (!real)
        real = (int (*)(int, const char *, int, const char *))dlsym(RTLD_NEXT, "renameat");
    const int ours = ends_with(to, SAVE_SUFFIX);
    if (ours)
        step();
    const int result = real(from_dir, from, to_dir, to);
    if (ours)
        step();
    return result;
}

int linkat(int from_dir, const char *from, int to_dir, const char *to, int flags)
{
    static int (*real)(int, const char *, int, const char *, int);
    if (!real)
        real = (int (*)(int, const char *, int, const char *, int))dlsym(RTLD_NEXT, "linkat");
    const int ours = ends_with(to, COPY_SUFFIX);
    if (ours)
        step();
    const int result = real(from_dir, from, to_dir, to, flags);
    if (ours)
        step();
    return result;
}
