#pragma once

#include "engine/animation/Animation.h"

/// How a company's building rises, comes down and bounces.
std::vector<AnimationClip> BuildingClips();
