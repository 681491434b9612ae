#pragma once
// What a screen or label that shows localized text implements, and the service it registers
// with: the framework's contract, which the data layer's service fulfils.

#include "data/localization/system_language.h"
#include "framework/localization/localization.h"
