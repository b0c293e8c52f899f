#pragma once

// Everything that a model is composed from.

#include "scenes/models/kit/Building.h"
#include "scenes/models/kit/Props.h"
#include "scenes/models/kit/Shapes.h"
#include "scenes/models/kit/Vehicles.h"
