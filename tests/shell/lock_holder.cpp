// Holds a lock on a file, of the kind that apt and dpkg take, until it is killed. Says "held" when it has it.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int count, char** arguments) {
  if (count != 2) {
    std::fprintf(stderr, "usage: lock_holder FILE\n");
    return 2;
  }
  const int file = open(arguments[1], O_RDWR | O_CREAT, 0640);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (file < 0 || fcntl(file, F_SETLK, &lock) != 0) {
    std::perror(arguments[1]);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  for (;;) pause();
}
