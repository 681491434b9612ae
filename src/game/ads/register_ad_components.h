#pragma once
// The game's ad plug-ins and in-scene ad components, for the game layer's registration.

namespace Ads {
void RegisterAdComponents();
}
