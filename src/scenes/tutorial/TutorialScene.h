#pragma once

class GameObject;
class GUIManager;
class Logic;

/// Adds the tutorial to a level whose economy, city and screens are built.
void BuildTutorial(GameObject& root, Logic& logic, GUIManager& gui);
