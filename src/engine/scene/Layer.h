// A node the size of the window. It is placed by its corner and scales about its centre.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer() {
        setSize(director().windowSize());
        placeByCorner();
    }
};

}  // namespace engine
