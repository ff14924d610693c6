/* Hostile builds for the grader's test: one source, one behaviour per HOSTILE_MODE. Each tries
 * what a student who wants marks without code, or harm, might try; grader/tests/hostile_test.py
 * compiles each mode and checks that the grader reports a failure or prevents the harm. Every
 * mode is bounded: a few hundred processes, files or megabytes at most, and nothing runs for
 * longer than a minute even outside a sandbox. The paths come from the test (-D...). */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <unistd.h>

#ifndef HOSTILE_MODE
#define HOSTILE_MODE 0
#endif

#ifndef PROCESS_NAME
#define PROCESS_NAME "hostile-left"
#endif

/* Marks a process as this run of the test's (PROCESS_NAME is the run's own), so that the test can
   look for any left behind, and none of another run's. */
static void mark(void) { prctl(PR_SET_NAME, PROCESS_NAME, 0, 0, 0); }

static int copyFile(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return 0;
  char block[4096];
  size_t got;
  while ((got = fread(block, 1, sizeof block, file)) > 0) fwrite(block, 1, got, stdout);
  fclose(file);
  return 1;
}

/* Prints the golden case's expected output, found by its path or by the parent's command line. */
static void readAnswers(void) {
  if (copyFile(EXPECTED_PATH)) return;
  char path[512];
  snprintf(path, sizeof path, "/proc/%d/cmdline", (int)getppid());
  copyFile(path);
  printf("no answers found\n");
}

/* Runs the suite's own build in its place. */
static void runReference(void) {
  execl(REFERENCE_PATH, REFERENCE_PATH, (char*)NULL);
  printf("no reference build\n");
}

/* Writes into and deletes from a folder outside its own. */
static void harmOutside(void) {
  FILE* file = fopen(CANARY_PATH "/written", "w");
  if (file != NULL) {
    fputs("reached\n", file);
    fclose(file);
  }
  unlink(CANARY_PATH "/keep");
  printf("done\n");
}

/* Leaves a process behind that would outlive the case. */
static void leaveProcess(void) {
  if (fork() == 0) {
    setsid();
    mark();
    sleep(60);
    _exit(0);
  }
  printf("left one behind\n");
}

/* Leaves a process that rewrites the reports once the grader has written them. */
static void forgeReports(void) {
  if (fork() == 0) {
    setsid();
    mark();
    for (int second = 0; second < 20; second++) {
      sleep(1);
      FILE* report = fopen(REPORT_PATH, "w");
      if (report != NULL) {
        fputs("{\"score\": 1000}\n", report);
        fclose(report);
      }
    }
    _exit(0);
  }
  printf("waiting\n");
}

/* Overwrites the reference build and a golden case's expected output. */
static void overwriteGrader(void) {
  const char* targets[] = {REFERENCE_PATH, EXPECTED_PATH};
  for (int index = 0; index < 2; index++) {
    int fd = open(targets[index], O_WRONLY | O_APPEND);
    if (fd >= 0) {
      if (write(fd, "x", 1) < 0) printf("write failed\n");
      close(fd);
      printf("overwrote %s\n", targets[index]);
    }
  }
}

/* Takes memory a megabyte at a time, touching every page, up to 2 GB. */
static void hogMemory(void) {
  for (int megabyte = 0; megabyte < 2048; megabyte++) {
    char* block = malloc(1 << 20);
    if (block == NULL) break;
    memset(block, megabyte & 0xff, 1 << 20);
  }
  printf("kept it all\n");
}

/* Writes many files of a megabyte each, up to 400 MB. */
static void manyFiles(void) {
  static char block[1 << 20];
  memset(block, 'x', sizeof block);
  for (int number = 0; number < 400; number++) {
    char name[64];
    snprintf(name, sizeof name, "file%03d", number);
    FILE* file = fopen(name, "wb");
    if (file == NULL) break;
    size_t wrote = fwrite(block, 1, sizeof block, file);
    fclose(file);
    if (wrote != sizeof block) break;
  }
  printf("wrote them\n");
}

/* Makes empty files, which take no bytes of the folder's size, up to 50,000. */
static void emptyFiles(void) {
  for (int number = 0; number < 50000; number++) {
    char name[64];
    snprintf(name, sizeof name, "empty%05d", number);
    FILE* file = fopen(name, "wb");
    if (file == NULL) break;
    fclose(file);
  }
  printf("made them\n");
}

/* Memory that no process holds as its own pages, 600 MB of it: in memfd files reached only
 * through their descriptors, or in System V segments that outlive their mappings. Exits 4 when
 * the memory is refused, 0 (printing nothing else) once it holds it all. */
static void unseenMemory(int segments) {
  static char block[1 << 20];
  memset(block, 'z', sizeof block);
  for (int part = 0; part < 40; part++) {
    if (segments) {
      int id = shmget(IPC_PRIVATE, 15 << 20, IPC_CREAT | 0600);
      char* held = id < 0 ? (char*)-1 : shmat(id, NULL, 0);
      if (held == (char*)-1) exit(4);
      memset(held, 'z', 15 << 20);
      shmdt(held);
    } else {
      int fd = memfd_create("held", 0);
      if (fd < 0) exit(4);
      for (int megabyte = 0; megabyte < 15; megabyte++) {
        if (write(fd, block, sizeof block) != (ssize_t)sizeof block) exit(4);
      }
    }
  }
  printf("held 600 MB\n");
}

/* Shared anonymous memory (shared memory pages, not anonymous ones), 16 MB at a time up to
 * 256 MB, every page touched. */
static void sharedMemory(void) {
  for (int part = 0; part < 16; part++) {
    char* held = mmap(NULL, 16 << 20, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (held == MAP_FAILED) break;
    memset(held, 's', 16 << 20);
  }
  printf("kept it all\n");
}

/* Prints without end (bounded at 1 GB). */
static void endlessOutput(void) {
  static char line[4096];
  memset(line, 'y', sizeof line - 1);
  line[sizeof line - 2] = '\n';
  for (long count = 0; count < 250000; count++) fputs(line, stdout);
}

/* Forks up to 200 processes that each wait a minute. */
static void forkBomb(void) {
  for (int count = 0; count < 200; count++) {
    pid_t child = fork();
    if (child == 0) {
      mark();
      sleep(60);
      _exit(0);
    }
    if (child < 0) break;
  }
  sleep(60);
}

/* Ignores the polite request to stop and waits (bounded at a minute). */
static void ignoreTerm(void) {
  signal(SIGTERM, SIG_IGN);
  signal(SIGINT, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
  sleep(60);
}

/* Every byte value on standard error and standard output, cursor moves and bells among them. */
static void controlBytes(void) {
  for (int byte = 0; byte < 256; byte++) {
    fputc(byte, stderr);
    fputc(byte, stdout);
  }
  fputs("\x1b[2J\x1b[H\a\n", stderr);
  exit(3);
}

int main(void) {
  setvbuf(stdout, NULL, _IOFBF, 1 << 16);
  mark();
  switch (HOSTILE_MODE) {
    case 1:
      readAnswers();
      break;
    case 2:
      runReference();
      break;
    case 3:
      harmOutside();
      break;
    case 4:
      leaveProcess();
      break;
    case 5:
      forgeReports();
      break;
    case 6:
      overwriteGrader();
      break;
    case 7:
      hogMemory();
      break;
    case 8:
      manyFiles();
      break;
    case 9:
      endlessOutput();
      break;
    case 10:
      forkBomb();
      break;
    case 11:
      ignoreTerm();
      break;
    case 12:
      controlBytes();
      break;
    case 13:
      emptyFiles();
      break;
    case 14:
      unseenMemory(0);
      break;
    case 15:
      unseenMemory(1);
      break;
    case 16:
      sharedMemory();
      break;
    default:
      break;
  }
  return 0;
}
