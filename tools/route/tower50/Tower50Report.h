#pragma once

#include "route/tower50/Tower50Puzzle.h"

/// Plays a route, and prints the hero as he first comes to each floor, each loan he needs and how
/// he stands to the goal's demands: what balancing goes by.
void Report(Tower50Puzzle& puzzle, const Route& route);
