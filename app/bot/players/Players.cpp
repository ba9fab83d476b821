// The bot's players: one declaration and one call per level kind.
#include "app/bot/KindPlayer.h"

namespace bot {

// These functions are declared by hand, not through headers: addMemorizePlayer, for one, is
// defined at the end of its player's source, outside the unnamed namespace that hides the class. A
// name spelled differently here still compiles and fails only at link time.
void addChatPlayer(KindPlayers&);
void addLockPlayer(KindPlayers&);
void addPullThePinPlayer(KindPlayers&);
void addCorrectDirectionPlayer(KindPlayers&);
void addMemorizePlayer(KindPlayers&);
void addChooseNamePlayer(KindPlayers&);
void addCleanPicturePlayer(KindPlayers&);
void addDeleteSpamPlayer(KindPlayers&);
void addAppPlacePlayer(KindPlayers&);
void addMazePlayer(KindPlayers&);
void addChargeThePhonePlayer(KindPlayers&);
void addSuitcasePlayer(KindPlayers&);
void addCleanMobilePlayer(KindPlayers&);
void addMatchThemPlayer(KindPlayers&);

// A declaration above adds nothing by itself; the player joins the collection through its call
// here.
void addAllPlayers(KindPlayers& players) {
    addChatPlayer(players);
    addLockPlayer(players);
    addPullThePinPlayer(players);
    addCorrectDirectionPlayer(players);
    addMemorizePlayer(players);
    addChooseNamePlayer(players);
    addCleanPicturePlayer(players);
    addDeleteSpamPlayer(players);
    addAppPlacePlayer(players);
    addMazePlayer(players);
    addChargeThePhonePlayer(players);
    addSuitcasePlayer(players);
    addCleanMobilePlayer(players);
    addMatchThemPlayer(players);
}

}  // namespace bot
