#pragma once

class Site;

/// Each builds the premises of one trade at the site's stage.
namespace Trades {

void Bakery(Site& site);
void Cafe(Site& site);
void IceCream(Site& site);

void Dairy(Site& site);
void Fishery(Site& site);
void Florist(Site& site);
void Sawmill(Site& site);

void Carworks(Site& site);
void Energy(Site& site);
void Toyworks(Site& site);

void Airline(Site& site);
void Depot(Site& site);
void Rocketry(Site& site);
void Shipyard(Site& site);

void Aquarium(Site& site);
void Cinema(Site& site);
void Hotel(Site& site);
void Stadium(Site& site);

void Bank(Site& site);
void Clinic(Site& site);
void Radio(Site& site);
void Software(Site& site);

} // namespace Trades
