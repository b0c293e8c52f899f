#pragma once

class GameObject;
class GUIManager;
struct City;

/// Builds every screen of a level under its scene's root, and the facade that reaches them.
GUIManager& BuildLevelScreens(GameObject& root, const City& city);
