#pragma once

// The character store: the playable characters one at a time, bought with coins and chosen to
// play. Character i is entry i of `objectSelected`, owned when "UnlockedPlayer<i>" is exactly 1,
// priced by the coin bank's entry i, and played by the level model when "currentSelectedPlayer"
// is i. Character 0 is always owned.

#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

class GameObject;
class TextLabel;

class SelectionStoreHandler : public Behaviour {
public:
    std::vector<Ref<GameObject>> objectSelected;
    // The character on display; it starts at the scene's value.
    int currentSelected = 0;
    Ref<GameObject> cameraLookingAtPlayer;
    Ref<GameObject> leftButton;
    Ref<GameObject> rightButton;
    Ref<GameObject> selectPlayer;
    Ref<GameObject> buyPlayer;
    Ref<GameObject> costOfPlayer;
    Ref<GameObject> notEnoughCoins;
    Ref<TextLabel> costOfPlayerText;
    // The balance left after the last purchase.
    int temp = 0;

    void start() override;

    // The arrows for the character on display, then its buy or select state.
    void delayedLeftRightState();
    void checkUnlockedState();
    // The next character (`temp` true) or the previous one. The first move to the next one after
    // each return from a level, and the first ever, shows the cross-promotion ad.
    void leftRightState(bool temp);
    // Buys the character on display if the balance covers its price; else the store makes way
    // for the not-enough-coins panel. Buying does not choose the character.
    void buyProduct();
    // Stores the character on display as the one to play.
    void selectedPlayer();
};
