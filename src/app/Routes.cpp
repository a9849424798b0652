/*
 * Turns a route into a scene change: each call hands follow() a Director method and a fade time,
 * and follow() builds the new scene from the table given to useRoutes(). Before that call the
 * table is empty, so no screen changes.
 */
#include "app/Routes.h"

#include "app/SharedState.h"
#include "engine/Engine.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.5f;

// Only a view, so the entries must outlive it.
RouteTable routes;

void follow(Route route, void (engine::Director::*change)(engine::Scene, float), float fade) {
    const auto entry = std::ranges::find(routes, route, &RouteEntry::route);
    if (entry != routes.end()) (engine::director().*change)(entry->createScene(), fade);
}

}  // namespace

void useRoutes(RouteTable table) { routes = table; }

void cutTo(Route route) { follow(route, &engine::Director::replaceScene, 0); }

void fadeInto(Route route) { follow(route, &engine::Director::replaceScene, fadeSeconds); }

void pushWithFade(Route route) { follow(route, &engine::Director::pushScene, fadeSeconds); }

void loadDestination(int selectedLevel) {
    shared.SelectedLevel = selectedLevel;
    cutTo(Route::LoadingScreen);
}

}  // namespace game
