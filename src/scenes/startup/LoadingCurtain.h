#pragma once

class GameObject;

/// Keeps the loader's picture over a level until it is ready. Its first frames, which have an empty wallet and no
/// buildings yet, are then neither seen nor paid for.
void BuildLoadingCurtain(GameObject& root);
