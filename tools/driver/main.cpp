// trickdoor-drive: the game with no window, driven by JSON lines on standard input.
#include "driver.h"
#include "engine/host/huge_pages.h"

int main(int argc, char** argv) {
    engine::HugePages::PlaceHeap(argv);
    return driver::RunDriver(argc, argv);
}
