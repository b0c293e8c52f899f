#pragma once

class Lot;

/// Builds the junction at a block's near left corner and the two ways from it along the block: each a street, a
/// bridge, or a green strip between two built blocks.
void BuildStreets(Lot& lot);
