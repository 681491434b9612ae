// trickdoor: the game in a window.
#include "app/app.h"
#include "engine/host/huge_pages.h"

int main(int argc, char** argv) {
    engine::HugePages::PlaceHeap(argv);
    return app::RunGame(argc, argv);
}
