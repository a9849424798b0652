// One thing in a scene: it has a place in its parent, owns its children, and runs actions and timers.
//
// Children are placed from their parent's lower-left corner. Visibility passes to children and
// opacity does not. Equal z draws in the order added; negative z draws behind the parent.
#pragma once

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Agenda.h"

namespace engine {

class Painter;

// Where a parked node is said to be. Parked, it is out of the way until it is placed again: it is
// not drawn, and no touch and no other box meets it.
inline constexpr Vec2 hiddenPosition{1e8f, 1e8f};

class Node {
public:
    static constexpr int noTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The tree. The pointers that come back stay valid until the child is removed.

    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }
    // Safe from any callback: the node stops at once and is destroyed when the frame is over.
    void removeFromParent();
    bool isRemoved() const { return removed_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // Calls `visit` for this node and all below it, in the order in which they are drawn.
    template <class Visit>
    void forEach(const Visit& visit) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEach(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->forEach(visit);
    }

    // Place and shape.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) {
        position_ = position;
        isParked_ = false;
    }
    void park() {
        position_ = hiddenPosition;
        isParked_ = true;
    }
    bool isParked() const { return isParked_; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    // The point, in fractions of the size, that the node is placed by and turns and scales about.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    int z() const { return z_; }
    void setZ(int z);

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toLocal(Vec2 screenPoint) const { return toScreen().undo(screenPoint); }
    // The bounding box in the parent's space, with scale and rotation.
    Rect box() const { return toParent().bounds(Rect::of(size_)); }
    bool contains(Vec2 pointInParent) const { return !isParked() && box().contains(pointInParent); }
    bool touches(const Node& other) const { return !isParked() && box().intersects(other.box()); }

    // Looks.

    bool isVisible() const { return visible_; }
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Actions and timers. They run while the node is in the running scene, and end with it.

    void run(Action action) { agenda_.run(*this, std::move(action)); }
    void stopActions() { agenda_.stopActions(); }
    bool isRunningActions() const { return agenda_.hasActions(); }

    // Asked for again while pending, the method still runs once, after the newer delay.
    template <class T>
    void scheduleOnce(void (T::*method)(), float delay) {
        agenda_.callOnce(keyOf(method), delay, bound(method));
    }
    // An interval of 0 means every frame. Does nothing if the method is ticking already.
    template <class T>
    void schedule(void (T::*method)(), float interval) {
        agenda_.callEvery(keyOf(method), interval, bound(method));
    }
    template <class T>
    void unschedule(void (T::*method)()) {
        agenda_.cancel(keyOf(method));
    }
    void scheduleUpdate();
    void unscheduleUpdate() { agenda_.cancel(keyOf(&Node::update)); }

    // For the director.

    Agenda& agenda() { return agenda_; }
    virtual void drawTree(Painter& painter, const Transform& parentToScreen);

protected:
    virtual void update(float /*dt*/) {}
    virtual void draw(Painter& /*painter*/, const Transform& /*toScreen*/) {}
    // Called when the node, or a node above it, is taken out of the tree; it lives on to the frame's end.
    virtual void onRemoved() {}
    // Makes the position that of the lower-left corner; the anchor is then only the pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    template <class Method>
    static Agenda::Key keyOf(Method method) {
        return std::bit_cast<Agenda::Key>(method);
    }
    template <class T>
    Agenda::Callback bound(void (T::*method)()) {
        return [self = static_cast<T*>(this), method](float) { (self->*method)(); };
    }

    void adopt(std::unique_ptr<Node> child);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> extract(const Node& child);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // In drawing order.
    int childrenAdopted_ = 0;
    int arrival_ = 0;
    int z_ = 0;

    Vec2 position_;
    bool isParked_ = false;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float rotation_ = 0;
    int opacity_ = 255;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool removed_ = false;

    Agenda agenda_;
    int tag_ = noTag;
    std::string name_;
};

}  // namespace engine
