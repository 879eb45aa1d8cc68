#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) std::fprintf(stderr, "usage: quarnel-sim [--dir FOLDER] SCENARIO\n");
  return 2;
}
