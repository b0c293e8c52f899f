#pragma once

#include "simulation/buildings/DetailCameraProfile.h"

class CameraController;
class GameObject;
struct Mesh;

/// Builds the main camera, the rig with the city view, the far view and the close-up, and the surface that pans it.
/// Call it before building what is pinned to the city on the screen.
CameraController& BuildCameraRig(GameObject& root);

/// Frames a company's model, standing on a plot, in the part of the screen that its windows leave free.
DetailCameraProfile FitCloseUp(const Mesh& model);
