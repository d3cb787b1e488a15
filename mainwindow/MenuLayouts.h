// Where the commands stand in the menus: the main window's own menu bar, on screen while no
// document is open, and the menu bar of every document window.
#pragma once

#include <span>

#include "CommandMenus.h"

std::span<const MenuLayout> frameMenuLayout();
std::span<const MenuLayout> documentMenuLayout();
