#pragma once

class GameObject;
class Logic;
struct LevelDesign;

/// Builds a level's controller, parameter table, areas, companies, startups and factory under `root`, where its
/// city's plan puts them. Needs no screens, camera or window. Every area's content starts hidden, and nothing is
/// loaded until `InitLevel()`. Throws when the plan has no room for the design.
Logic& BuildEconomy(GameObject& root, const LevelDesign& design);
