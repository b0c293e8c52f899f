#pragma once

#include "simulation/buildings/DetailCameraProfile.h"

class CameraController;
class GameObject;
struct Mesh;

/// Builds the main camera and the rig with the city view, the far view and the close-up. Call it before building what
/// is pinned to the city on the screen.
CameraController& BuildCameraRig(GameObject& root);

/// Makes a screen-covering interface object drag the city.
void AddCameraPanner(GameObject& surface);

/// Frames a company's model, standing on a plot, in the part of the screen that its windows leave free.
DetailCameraProfile FitCloseUp(const Mesh& model);
