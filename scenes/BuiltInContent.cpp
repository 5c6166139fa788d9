/*
 * Supplies fixed fallback values for combat, economy and menu texts. Each function builds a fresh
 * object, so a caller may change its result without affecting later calls.
 */
#include "scenes/BuiltInContent.h"

#include <string>

#include "saved_state/WorldTable.h"

CombatContent builtInCombat() {
    CombatContent combat;
    // Designated initialisers must follow the order in which the fields are declared, so
    // reordering the struct means reordering these. With these numbers a roll takes 40 of 100
    // stamina, which 20 per second restores in 2 seconds.
    combat.runner.controller = {.runSpeed = 5.0f,
                                .acceleration = 30.0f,
                                .turnDegreesPerSecond = 720.0f,
                                .maxStamina = 100.0f,
                                .staminaPerSecond = 20.0f,
                                .rollCost = 40.0f,
                                .rollSeconds = 0.7f,
                                .groundReach = 0.15f};
    combat.runner.maxHealth = 100.0f;
    combat.runner.mass = 70.0f;
    combat.targetDamage = {{"Player"}, 10.0f};
    combat.box = {20.0f, 8.0f, {{"Player"}, 5.0f}};
    combat.ragdoll = {6.0f, {20, 15}, {30, 25}, {80, 30}, {50, 20}, {0, 140}, {-140, 0}};
    combat.effects = {0.5f, 4.0f, 0.05f, 40.0f};
    combat.danceAnimations = {"dance", "dance1", "dance2", "dance4", "dance5", "dance6"};
    return combat;
}

Economy builtInEconomy() {
    return {{25, 25, 50, 50, 75, 75, 100, 100, 125, 125, 150, 150}, {0, 150, 400, 800, 1500, 2500}};
}

MenuContent builtInMenu() {
    MenuContent menu;
    // Walking kWorlds keeps the texts in the table's order, and a world added there gets its text
    // here. The worlds differ just in the name at the start, as in "USA: the president tours the
    // country".
    for (const World& world : kWorlds) {
        const std::string name(world.name);
        menu.worlds.push_back(
            {name + ": the president tours the country, and a sniper waits somewhere ahead.",
             {"A rifle is hidden on the route. Reach the president before the shot.",
              "Be faster than the bullet, or put a crate in its way.",
              "One shot, one target, one guard: you."}});
    }
    return menu;
}
