// Shows a booster for the first time. Both of its buttons close it.
#pragma once

#include "tile/Booster.h"
#include "tile/TilePopup.h"

namespace game {

class Booster_UnLock : public TilePopup {
public:
    explicit Booster_UnLock(const Booster& booster) : booster_(booster) {}

private:
    void init() override;
    void CloseAction();

    const Booster& booster_;
};

}  // namespace game
