#pragma once

#include "app/Routes.h"

namespace game {

// Every screen of the game, for a host to start the application with.
RouteTable allRoutes();

}  // namespace game
