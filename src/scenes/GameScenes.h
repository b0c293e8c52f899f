#pragma once

/// Tells the running application of every scene and has it open the loader. Throws when an asset is missing.
void OpenGame();
