// The UI tests' software rasteriser, for pictures of the rewards-link dialogs.
#include "engine/ui/support/soft_draw_list.cpp"  // NOLINT(bugprone-suspicious-include)
