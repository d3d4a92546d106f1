// The commands of the graphics window's menu and toolbar.
#pragma once

namespace GraphCommand {
enum : int {
    Grid = 32793,
    SelectionSheet = 32794,
    Difference = 32808,
    ReadoutForm = 32809,
    RootOfBlue = 32811,
    RootOfRed = 32812,
    Help = 32814,
    Sum = 32815,
    MenuPrint = 32816,
    ExtremumOfBlue = 32817,
    ExtremumOfRed = 32818,
    Derivative = 32835,
    Print = 57607,
    About = 57664,
    Exit = 57665,
};
} // namespace GraphCommand
