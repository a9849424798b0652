// Cleaning out the fridge: stains, cobwebs, rotten fruit into the bin, and fresh fruit onto the shelves.
#pragma once

#include "cleaning/Dustbin.h"
#include "cleaning/TaskPopup.h"

namespace game {

class View3_Fridge_Popup : public TaskPopup {
private:
    enum class Stage { Wipe, Dust, ThrowOut, Restock, Stocked };

    // One place on a shelf, and the three things that lie there in turn.
    struct Fruit {
        engine::Vec2 place;
        Movable* rotten;
        engine::Sprite* shadow;
        engine::Sprite* fresh;
    };

    void addContent() override;
    void addFruit();
    void addDraggables();

    void RemoveTowelDust();
    void pickBrush();
    void RemoveJaliDust();
    void returnBrush();
    void missShadow();
    void dropRotten(const Fruit& fruit);
    void pickFresh(engine::Vec2 point);
    void dropFresh();

    Stage stage_ = Stage::Wipe;
    engine::Sprite* fridge_ = nullptr;
    std::vector<Fruit> fruits_;
    std::vector<Dirt*> stains_;
    std::vector<Dirt*> webs_;
    Dustbin* bin_ = nullptr;
    Movable* towel_ = nullptr;
    Movable* brush_ = nullptr;
    engine::Sprite* basket_ = nullptr;
    std::size_t thrownOut_ = 0;
    std::size_t restocked_ = 0;
};

}  // namespace game
