/*
 * Keeps children sorted by z and then arrival, so that drawing is a plain walk through the list,
 * and builds the transforms from node to parent to screen. Removal marks and stops the whole
 * subtree, then hands it to the director to destroy later.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"

namespace engine {

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Kept for good, so that a node whose z changes and returns regains its place among equals.
    child->arrival_ = childrenAdopted_++;
    insert(std::move(child));
}

void Node::insert(std::unique_ptr<Node> child) {
    const auto order = [](const std::unique_ptr<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
    // Searches by address, as setZ has already changed z_ and the list may be out of order. The
    // child must be in it.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto extracted = std::move(*place);
    children_.erase(place);
    return extracted;
}

void Node::removeFromParent() {
    // A removed node keeps its parent_ but is no longer in that parent's list, so a second
    // extraction would find nothing.
    if (removed_ || !parent_) return;
    forEach([](Node& node) {
        node.removed_ = true;
        node.agenda_.stopActions();
        node.agenda_.cancelTimers();
        node.onRemoved();
    });
    director().discard(parent_->extract(*this));
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_ && !removed_) parent_->insert(parent_->extract(*this));
}

Transform Node::toParent() const {
    const Vec2 along = rotation_ == 0 ? Vec2{1, 0} : direction(-rotation_);
    Transform transform{along * scale_.x, Vec2{-along.y, along.x} * scale_.y, {}};
    const Vec2 pivot = anchor_ * size_.corner();
    // Puts the pivot at the position. With size 100 by 40, the middle as anchor, scale 2 and
    // position (200, 100), the pivot (50, 20) turns into (100, 40) and the origin is (100, 60).
    transform.origin = (placedByCorner_ ? position_ + pivot : position_) - transform.turn(pivot);
    return transform;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

void Node::scheduleUpdate() {
    agenda_.callEvery(keyOf(&Node::update), 0, [this](float dt) { update(dt); });
}

void Node::drawTree(Painter& painter, const Transform& parentToScreen) {
    if (!visible_ || isParked()) return;
    const Transform transform = parentToScreen * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(painter, transform);
    // At opacity 0 only the node's own drawing is skipped; its children still draw.
    if (opacity_ > 0) draw(painter, transform);
    for (; child != children_.end(); ++child) (*child)->drawTree(painter, transform);
}

}  // namespace engine
