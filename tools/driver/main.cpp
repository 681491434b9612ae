// trickdoor-drive: the game with no window, driven by JSON lines on standard input.
#include "driver.h"

int main(int argc, char** argv) { return driver::RunDriver(argc, argv); }
