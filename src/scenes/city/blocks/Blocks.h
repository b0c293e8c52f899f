#pragma once

class Lot;

/// What can fill a block of a city.
namespace Blocks {

void Houses(Lot& lot);
void Terraces(Lot& lot);
void Towers(Lot& lot);
void CarPark(Lot& lot);

void Park(Lot& lot);
void Sports(Lot& lot);
void Woods(Lot& lot);
void Farmland(Lot& lot);
void Hills(Lot& lot);

void Beach(Lot& lot);
void Docks(Lot& lot);
void OpenWater(Lot& lot);
/// Open water with the odd yacht or islet, where no boat sails.
void Sea(Lot& lot);
void Jetty(Lot& lot);
void Ship(Lot& lot);

void Church(Lot& lot);
void Windmill(Lot& lot);
void BigWheel(Lot& lot);
void Lighthouse(Lot& lot);

} // namespace Blocks
