// The UI tests' software rasteriser, shared so the house-ad screens are pictured the same way.
#include "engine/ui/support/soft_draw_list.cpp"  // NOLINT(bugprone-suspicious-include)
