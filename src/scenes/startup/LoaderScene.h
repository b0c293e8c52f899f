#pragma once

class GameObject;

/// Builds the scene that the game starts in: it makes the long-lived services, then opens the player's level.
void BuildLoaderScene(GameObject& root);
