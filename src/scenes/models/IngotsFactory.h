/*
 * Declares the function that models the ingots factory on a site.
 */
#pragma once

class Site;

void BuildIngotsFactory(Site& site);
