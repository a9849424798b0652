// Figures that are laid in an order of their own and not layer by layer, given by coordinates.
#pragma once

#include <initializer_list>

#include "tile/layouts/Layout.h"

namespace game::figures {

// Lays its tiles in the order the numbers are written, which need not be left to right: the
// cushion's last row runs from 220 down to 10.
consteval Layout row(int y, std::initializer_list<int> xs) {
    Layout layout;
    for (const int x : xs) layout.add({x, y});
    return layout;
}

consteval Layout column(int x, std::initializer_list<int> ys) {
    Layout layout;
    for (const int y : ys) layout.add({x, y});
    return layout;
}

// Lays one whole moved copy of the figure per shift, in the order of the list. The figure itself
// is not laid unless {0, 0} is among the shifts: crosses lists it, while chevron leaves it out and
// fills its middle column separately.
consteval Layout repeated(const Layout& figure, std::initializer_list<Spot> shifts) {
    Layout layout;
    for (const Spot shift : shifts) layout = layout + figure.movedBy(shift);
    return layout;
}

// clang-format off
inline constexpr Layout tutorial =
    row(75, {110, 250, 320}) + row(5, {110, 180, 320}) +
    row(40, {145, 215, 285});

// Four rows of 24 tiles, then 14 set half a step (35) across and up, then 6. The closing row goes
// right to left over four spots that the six-tile row at 70 has already used, which makes 48 in
// all.
inline constexpr Layout cushion =
    row(175, {     -25, 45, 115, 185, 255}) +
    row(105, {-95, -25, 45, 115, 185, 255, 325}) +
    row( 35, {-95, -25, 45, 115, 185, 255, 325}) +
    row(-35, {     -25, 45, 115, 185, 255}) +
    row(140, {     10, 80, 150, 220}) +
    row( 70, {-60, 10, 80, 150, 220, 290}) +
    row(  0, {     10, 80, 150, 220}) +
    row(105, {45, 115, 185}) +
    row( 35, {45, 115, 185}) +
    row( 70, {220, 150, 80, 10});

// Columns, from the middle outwards.
inline constexpr Layout chevron =
    column(384, {790, 720, 580, 510, 440, 370}) +
    repeated(column(384, {755, 685, 615, 545, 475, 405}), {
        { 35,    0}, { -35,    0}, { 70,  -35}, { -70,  -35}, {105,  -70}, {-105,  -70},
        {140, -105}, {-140, -105}, {175, -140}, {-175, -140}, {210, -175}, {-210, -175}});

// Two wings of 36 tiles, mirrored about x = 385: the columns of a pair add up to 770, as 140 + 630
// or 315 + 455. Change a column together with its partner. Each wing is laid from its tip inwards.
inline constexpr Layout wingPair =
    column(140, {620, 550, 480, 410}) +
    column(175, {655, 585, 515, 445, 375}) +
    column(210, {690, 620, 550, 480, 410, 340}) +
    column(245, {725, 655, 585, 515, 445, 375, 305}) +
    column(280, {760, 690, 620, 550, 480, 410, 340, 270}) +
    column(315, {725, 655, 585, 445, 375, 305}) +
    column(630, {620, 550, 480, 410}) +
    column(595, {655, 585, 515, 445, 375}) +
    column(560, {690, 620, 550, 480, 410, 340}) +
    column(525, {725, 655, 585, 515, 445, 375, 305}) +
    column(490, {760, 690, 620, 550, 480, 410, 340, 270}) +
    column(455, {725, 655, 585, 445, 375, 305});

// The pair is laid twice at the same coordinates, with the twelve middle tiles between the two
// passes: 72 + 12 + 72 = 156.
inline constexpr Layout wings =
    wingPair +
    column(350, {690, 620, 410, 340}) +
    column(420, {690, 620, 410, 340}) +
    column(385, {655, 585, 375, 445}) +
    wingPair;

// One open-centred cross, walked over a hill and back again.
inline constexpr Layout crosses = repeated(
    column(260, {585, 515, 375, 305}) + row(445, {120, 190, 330, 400}), {
        {  0,  0}, { 35, 35}, { 70,  70}, {105, 105}, {140, 140}, {175, 105}, {210, 70}, {245, 35},
        {280,  0}, {245, 35}, {210,  70}, {175, 105}, {140, 140}, {105, 105}, { 70, 70}, { 35, 35},
        {  0,  0}, { 35, 35}});
// clang-format on

}  // namespace game::figures
