/* The first process of every sandboxed run (grader/sandbox.py starts it inside bubblewrap as
 * PID 1 of the run's own process namespace). It starts the program with its limits, watches
 * the memory and the processes of the whole namespace, ends every process when the program
 * ends, and then writes one report on its report descriptor: how the program ended, which
 * limits it hit, and every entry of the case folder with its bytes.
 *
 *   stage --report-fd FD --memory BYTES --processes N --cpu SECONDS --file-size BYTES
 *         --time-limit MILLISECONDS --entries N --stdout pipe|full|closed-pipe
 *         -- PROGRAM [ARG...]
 *   stage --run-as UID COMMAND [ARG...]       (outside the sandbox: see runAs)
 *
 * The report, line by line ("key value"), then the entries:
 *   status exited N | status signaled N | status not-started
 *   limit memory | limit time | limit processes | limit folder | limit files
 *                                                                  (one line per limit hit)
 *   peak-memory BYTES, peak-processes N, cpu-ms N
 *   entries
 *   D <path length>\n<path>                        a folder
 *   F <path length> <size>\n<path><bytes>          a regular file
 *   L <path length> <target length>\n<path><target> a symbolic link
 *   O <path length>\n<path>                        anything else, or a file it cannot read
 * Paths are relative to the case folder. Nothing the program does can reach the report: its
 * descriptor is closed on exec, and this process is not dumpable, so a process of the same user
 * can neither trace it nor open its descriptors. Everything here is bounded: the folder is a
 * tmpfs of a fixed size, the processes are limited, and the time limit ends the run. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define CASE_FOLDER "/case"
#define TICK_NANOSECONDS 5000000L

struct Options {
  int reportFd;
  long long memory;    /* bytes of anonymous memory the namespace's processes may hold */
  long long processes; /* processes the program may have at once, itself included */
  long long cpu;       /* CPU seconds each process may use */
  long long fileSize;  /* bytes of each file written */
  long long timeLimit; /* milliseconds of wall-clock time */
  long long entries;   /* files and folders the case folder, and /tmp, may hold each */
  const char* stdoutMode;
  char** program;
};

struct Watch {
  long long peakMemory;
  long long peakProcesses;
  int memoryHit;
  int processesHit;
  int timeHit;
  int entriesHit;
};

static FILE* report;

static int parseNumber(const char* text, long long* value) {
  char* end = NULL;
  errno = 0;
  *value = strtoll(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && *value >= 0;
}

/* Reads the command line into options; 0 on a malformed one. */
static int parseOptions(int argc, char** argv, struct Options* options) {
  options->reportFd = -1;
  options->stdoutMode = "pipe";
  int index = 1;
  for (; index + 1 < argc && strcmp(argv[index], "--") != 0; index += 2) {
    const char* name = argv[index];
    const char* value = argv[index + 1];
    long long number = 0;
    if (strcmp(name, "--stdout") == 0) {
      options->stdoutMode = value;
      continue;
    }
    if (!parseNumber(value, &number)) return 0;
    if (strcmp(name, "--report-fd") == 0)
      options->reportFd = (int)number;
    else if (strcmp(name, "--memory") == 0)
      options->memory = number;
    else if (strcmp(name, "--processes") == 0)
      options->processes = number;
    else if (strcmp(name, "--cpu") == 0)
      options->cpu = number;
    else if (strcmp(name, "--file-size") == 0)
      options->fileSize = number;
    else if (strcmp(name, "--time-limit") == 0)
      options->timeLimit = number;
    else if (strcmp(name, "--entries") == 0)
      options->entries = number;
    else
      return 0;
  }
  if (index >= argc - 1 || strcmp(argv[index], "--") != 0 || options->reportFd < 0) return 0;
  options->program = argv + index + 1;
  return 1;
}

static void setLimit(int resource, long long soft, long long hard) {
  struct rlimit limit = {(rlim_t)soft, (rlim_t)hard};
  setrlimit(resource, &limit);
}

/* The system calls that make memory no process holds as its own pages (a memfd's pages are
 * reached only through a descriptor, a System V segment outlives every mapping of it): the watch
 * could not count them, so they are refused with EPERM. A system call of another architecture's
 * numbering (x32, i386) ends the process, as it could name them by other numbers. */
#if defined(__x86_64__)
#define NATIVE_ARCH AUDIT_ARCH_X86_64
#elif defined(__aarch64__)
#define NATIVE_ARCH AUDIT_ARCH_AARCH64
#endif

#define OPEN_FILES 64

static int refuseUnseenMemory(void) {
#ifdef NATIVE_ARCH
  struct sock_filter program[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, NATIVE_ARCH, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
#if defined(__x86_64__)
    BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1), /* the x32 numbering */
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
#endif
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_memfd_create, 3, 0),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_shmget, 2, 0),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_msgget, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
  };
  struct sock_fprog filter = {(unsigned short)(sizeof program / sizeof program[0]), program};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return 0;
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
  return 1; /* no filter for this architecture: the memory watch alone */
#endif
}

/* In the child: standard output as asked, the limits, then the program. Never returns. */
static void startProgram(const struct Options* options) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, NULL);
  if (strcmp(options->stdoutMode, "full") == 0) {
    int full = open("/dev/full", O_WRONLY);
    if (full < 0 || dup2(full, STDOUT_FILENO) < 0) _exit(126);
    close(full);
  } else if (strcmp(options->stdoutMode, "closed-pipe") == 0) {
    int ends[2];
    if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) _exit(126);
    close(ends[0]);
    close(ends[1]);
    signal(SIGPIPE, SIG_IGN); /* as under a parent that ignores it: a write fails instead */
  }
  /* Address space far above the memory limit: only a backstop against huge reservations; the
   * watch below ends a run whose memory in use passes the limit, and names the limit. */
  const long long reserve = options->memory * 4 + (64LL << 20);
  setLimit(RLIMIT_AS, reserve, reserve);
  /* This process (the stage) counts as one of the user's processes too. */
  setLimit(RLIMIT_NPROC, options->processes + 1, options->processes + 1);
  setLimit(RLIMIT_CPU, options->cpu, options->cpu + 1);
  setLimit(RLIMIT_FSIZE, options->fileSize, options->fileSize);
  setLimit(RLIMIT_CORE, 0, 0);
  /* Few descriptors: every kernel buffer a descriptor can hold (a socket's, a pipe's) stays small.
   */
  setLimit(RLIMIT_NOFILE, OPEN_FILES, OPEN_FILES);
  if (!refuseUnseenMemory()) _exit(126);
  execv(options->program[0], options->program);
  _exit(127);
}

/* Memory one process holds in bytes: its anonymous pages and its shared memory pages (a
 * MAP_SHARED anonymous mapping is shared memory, not anonymous); -1 if gone. Pages of mapped
 * files are not counted: they belong to the system's files or to the two size-limited folders. */
static long long processMemory(const char* pid) {
  char path[300]; /* "/proc/" + a name of at most 255 bytes + "/status" */
  snprintf(path, sizeof path, "/proc/%s/status", pid);
  FILE* status = fopen(path, "r");
  if (status == NULL) return -1;
  long long kilobytes = 0, value = 0;
  char line[256];
  while (fgets(line, sizeof line, status) != NULL) {
    if (sscanf(line, "RssAnon: %lld", &value) == 1 || sscanf(line, "RssShmem: %lld", &value) == 1) {
      kilobytes += value;
    }
  }
  fclose(status);
  return kilobytes * 1024;
}

/* Files and folders in the file system of path (its tmpfs), the folder itself not counted. */
static long long folderEntries(const char* path) {
  struct statvfs folder;
  if (statvfs(path, &folder) != 0) return 0;
  return (long long)(folder.f_files - folder.f_ffree) - 1;
}

/* Counts the namespace's processes (all but this one) and their memory; records the peaks. */
static void watchNamespace(const struct Options* options, struct Watch* watch) {
  DIR* proc = opendir("/proc");
  if (proc == NULL) return;
  long long memory = 0, processes = 0;
  struct dirent* entry;
  while ((entry = readdir(proc)) != NULL) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9' || strcmp(entry->d_name, "1") == 0) {
      continue;
    }
    long long used = processMemory(entry->d_name);
    if (used >= 0) {
      memory += used;
      processes++;
    }
  }
  closedir(proc);
  if (memory > watch->peakMemory) watch->peakMemory = memory;
  if (processes > watch->peakProcesses) watch->peakProcesses = processes;
  if (processes >= options->processes && options->processes > 1) watch->processesHit = 1;
  if (memory > options->memory) {
    watch->memoryHit = 1;
    kill(-1, SIGKILL);
  }
  /* Empty files cost no bytes of the folder's size but memory of the kernel's: they are counted. */
  if (folderEntries(CASE_FOLDER) > options->entries || folderEntries("/tmp") > options->entries) {
    watch->entriesHit = 1;
    kill(-1, SIGKILL);
  }
}

static long long elapsedMilliseconds(const struct timespec* start) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start->tv_sec) * 1000LL + (now.tv_nsec - start->tv_nsec) / 1000000LL;
}

/* Waits for the program, watching the namespace; answers its wait status. */
static int superviseProgram(pid_t child, const struct Options* options, struct Watch* watch) {
  sigset_t childSignal;
  sigemptyset(&childSignal);
  sigaddset(&childSignal, SIGCHLD);
  struct timespec start, tick = {0, TICK_NANOSECONDS};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    int status = 0;
    pid_t ended;
    while ((ended = waitpid(-1, &status, WNOHANG)) > 0) {
      if (ended == child) return status;
    }
    watchNamespace(options, watch);
    if (elapsedMilliseconds(&start) >= options->timeLimit) {
      watch->timeHit = 1;
      kill(-1, SIGKILL);
    }
    sigtimedwait(&childSignal, NULL, &tick);
  }
}

static int writeEntry(const char* path, const struct stat* info, int type, struct FTW* where) {
  (void)where;
  if (strcmp(path, ".") == 0) return 0;
  const char* name = path + 2; /* past "./" */
  size_t length = strlen(name);
  if (type == FTW_D || type == FTW_DNR) {
    fprintf(report, "D %zu\n%s", length, name);
  } else if (type == FTW_SL) {
    char target[4096];
    ssize_t size = readlink(path, target, sizeof target);
    if (size < 0) size = 0;
    fprintf(report, "L %zu %zd\n%s", length, size, name);
    fwrite(target, 1, (size_t)size, report);
  } else if (type == FTW_F && S_ISREG(info->st_mode)) {
    FILE* file = fopen(path, "rb");
    if (file == NULL) {
      fprintf(report, "O %zu\n%s", length, name);
      return 0;
    }
    fprintf(report, "F %zu %lld\n%s", length, (long long)info->st_size, name);
    char block[65536];
    long long left = info->st_size;
    while (left > 0) {
      size_t got =
          fread(block, 1, left < (long long)sizeof block ? (size_t)left : sizeof block, file);
      if (got == 0) break;
      fwrite(block, 1, got, report);
      left -= (long long)got;
    }
    /* A file that shrank while it was read cannot happen (every process is gone); pad anyway so
     * the report stays readable. */
    for (; left > 0; left--) fputc(0, report);
    fclose(file);
  } else {
    fprintf(report, "O %zu\n%s", length, name);
  }
  return 0;
}

/* "stage --run-as UID COMMAND [ARG...]": the grader, run as root, starts bubblewrap through this
 * as the unprivileged user UID (and its group of the same number, no other groups), so that the
 * sandbox is that user outside too. A process of its own, not a fork of the grader: the fork of a
 * large process to change its user costs more than the run itself. */
static int runAs(int argc, char** argv) {
  long long user = 0;
  if (argc < 4 || !parseNumber(argv[2], &user)) {
    fprintf(stderr, "stage: --run-as UID COMMAND [ARG...]\n");
    return 125;
  }
  const uid_t id = (uid_t)user;
  if (setgroups(0, NULL) != 0 || setresgid(id, id, id) != 0 || setresuid(id, id, id) != 0) {
    perror("stage: cannot become the sandbox's user");
    return 125;
  }
  execvp(argv[3], argv + 3);
  perror("stage: cannot start the sandbox");
  return 127;
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "--run-as") == 0) return runAs(argc, argv);
  struct Options options;
  memset(&options, 0, sizeof options);
  if (!parseOptions(argc, argv, &options)) {
    fprintf(stderr, "stage: malformed command line\n");
    return 2;
  }
  prctl(PR_SET_DUMPABLE, 0);
  fcntl(options.reportFd, F_SETFD, FD_CLOEXEC);
  report = fdopen(options.reportFd, "w");
  if (report == NULL) return 2;
  sigset_t childSignal;
  sigemptyset(&childSignal);
  sigaddset(&childSignal, SIGCHLD);
  sigprocmask(SIG_BLOCK, &childSignal, NULL);

  struct Watch watch;
  memset(&watch, 0, sizeof watch);
  pid_t child = fork();
  if (child == 0) startProgram(&options);
  if (child < 0) {
    fprintf(report, "status not-started\n");
    return 0;
  }
  int status = superviseProgram(child, &options, &watch);
  /* The program has ended: so does every process it left behind. */
  kill(-1, SIGKILL);
  while (waitpid(-1, NULL, 0) > 0 || errno == EINTR) {
  }
  struct rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
                  (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;

  if (WIFSIGNALED(status))
    fprintf(report, "status signaled %d\n", WTERMSIG(status));
  else
    fprintf(report, "status exited %d\n", WEXITSTATUS(status));
  if (watch.memoryHit) fprintf(report, "limit memory\n");
  if (watch.timeHit) fprintf(report, "limit time\n");
  if (watch.processesHit) fprintf(report, "limit processes\n");
  if (watch.entriesHit) fprintf(report, "limit files\n");
  struct statvfs folder;
  if (statvfs(CASE_FOLDER, &folder) == 0 && folder.f_bavail == 0) fprintf(report, "limit folder\n");
  fprintf(report, "peak-memory %lld\npeak-processes %lld\ncpu-ms %lld\nentries\n", watch.peakMemory,
          watch.peakProcesses, cpu);
  if (chdir(CASE_FOLDER) == 0) nftw(".", writeEntry, 16, FTW_PHYS);
  fclose(report);
  return 0;
}
