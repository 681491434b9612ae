// trickdoor: the game in a window.
#include "app/app.h"

int main(int argc, char** argv) { return app::RunGame(argc, argv); }
