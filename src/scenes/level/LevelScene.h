#pragma once

class GameObject;

/// Builds everything that stands in a level's scene, afresh from its design file.
void BuildLevelScene(GameObject& root, int level);
