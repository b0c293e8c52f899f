#pragma once

#include "engine/scene/Template.h"

class AudioManager;

/// The sound manager with the game's effects and playlist.
Template<AudioManager> AudioManagerTemplate();
