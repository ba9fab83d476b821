// The bot's players: one declaration and one call per level kind.
#include "app/bot/KindPlayer.h"

namespace bot {

void addLockPlayer(KindPlayers&);
void addPullThePinPlayer(KindPlayers&);
void addCorrectDirectionPlayer(KindPlayers&);
void addMazePlayer(KindPlayers&);
void addChargeThePhonePlayer(KindPlayers&);
void addSuitcasePlayer(KindPlayers&);

void addAllPlayers(KindPlayers& players) {
    addLockPlayer(players);
    addPullThePinPlayer(players);
    addCorrectDirectionPlayer(players);
    addMazePlayer(players);
    addChargeThePhonePlayer(players);
    addSuitcasePlayer(players);
}

}  // namespace bot
