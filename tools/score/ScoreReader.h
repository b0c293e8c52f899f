#pragma once

#include "Score.h"

#include <filesystem>

/// Reads the notation that assets/audio/README.md describes. Errors name the file and the line.
Score ReadScore(const std::filesystem::path& file);
