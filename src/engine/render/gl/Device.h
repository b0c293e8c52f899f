#pragma once

/// Whether the current context draws with the processor, for want of a graphics card.
bool IsSoftwareRasteriser();
