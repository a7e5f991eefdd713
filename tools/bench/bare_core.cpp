// Start-up reference for the command-line runs: a bare core application that
// prints one line and ends, as a program's `calc` command does at the least.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::fputs("ready\n", stdout);
  return 0;
}
